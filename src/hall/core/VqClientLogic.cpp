/*
 * Runs app links, decides whether a game's package can be started, and picks rooms and recharge
 * packs. A link is parsed and dispatched by its action; the room and game actions pass
 * `checkUpdateGame` before entering, and a share ends in `reportShareResult`. State lives in the
 * shared services, such as the plaza controller and the player's record, so the methods here
 * mostly read those and pass on a decision.
 */
#include "hall/core/VqClientLogic.h"

#include "base/Log.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/AppShare.h"
#include "hall/core/AppUrl.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "host/Popups.h"
#include "host/Rooms.h"

namespace veruvu {

namespace {

constexpr std::string_view kMomentsPlatform = "wechatmoments";
constexpr std::string_view kShareImage = "share/share_img.png";
/// Share information whose content is the picture.
constexpr std::string_view kPictureShare = "2";
constexpr int kVbPerMoneyUnit = 10;

bool isFreeRoom(ScoreType type) {
    return type == ScoreType::NORMAL || type == ScoreType::PRACTICE || type == ScoreType::HAPPYBEAN;
}

} // namespace

void VqClientLogic::processAppUrl(std::string_view text) {
    const auto url = parseAppUrl(text);
    if (!url)
        return;
    if (url->action == "entergamebox") {
        if (const auto box = url->number("boxid"))
            thePlazaController->tryEnterGameBox(*box);
    } else if (url->action == "goto_room") {
        const auto roomId = url->number("roomid");
        const auto* room = roomId ? theObjectMgr->GetRoom(*roomId) : nullptr;
        if (!room)
            return;
        // The game is selected before the check, so it stays selected even when the room cannot be
        // entered yet.
        thePlazaController->setSelectGameId(room->GetGameId());
        // A download started by the check does not lead back here: the room is entered only if the
        // package can run now.
        if (checkUpdateGame(room->GetGameId()))
            theRoomController->EnterRoom(*room);
    } else if (url->action == "goto_game") {
        const auto gameId = url->number("gameid");
        if (!gameId || !checkUpdateGame(*gameId))
            return;
        const auto* game = theObjectMgr->GetGame(*gameId);
        if (const auto* node = game ? game->GetGameTreeNode() : nullptr)
            theRoomController->FastStartGame(*node);
    } else if (url->action == "share") {
        // A link without a platform counts as "wechat"; the view points into `url`, which outlives
        // the call.
        const auto platform = url->parameters.find("platform");
        shareFromUrl(platform == url->parameters.end() ? "wechat" : std::string_view(platform->second),
                     url->number("questId"));
    }
}

void VqClientLogic::shareFromUrl(std::string_view platform, std::optional<int> questId) {
    ShareInfo info;
    info.title = std::string(AppShare::kProductTitle);
    info.imagePath = std::string(kShareImage);
    info.type = std::string(kPictureShare);
    // Only "wechatmoments" gives "2"; any other name, known or not, gives "1".
    info.platform = platform == kMomentsPlatform ? "2" : "1";
    // The quest id is captured by value, since the result may come after this method has returned.
    theAppShare->share(std::move(info),
                       [questId](int result, const std::string&) { reportShareResult(result, questId); });
}

void reportShareResult(int result, std::optional<int> questId) {
    switch (result) {
    case kShareSuccess:
        showToast(ClientString::STRING_SHARE_SUCCESS);
        // Only a successful share reports the quest; the other results merely show a toast, and an
        // unknown one shows nothing.
        if (questId)
            thePlazaSession->SendQuestShareWechat(*questId);
        break;
    case kShareFail:
        showToast(ClientString::STRING_SHARE_FILD);
        break;
    case kShareCancel:
        showToast(ClientString::STRING_SHARE_CANCEL);
        break;
    case kShareTimeOut:
        showToast(ClientString::STRING_SHARE_ERROR);
        break;
    default:
        break;
    }
}

bool VqClientLogic::checkUpdateGame(int gameId) {
    const auto* app = thePlazaController->getGameAppInfo(gameId);
    if (!app)
        return false;
    if (app->IsBuiltIn())
        return true;
    // While the update check is pending or an update is running, the answer is false and nothing
    // new is started.
    if (!app->IsAppUpdateChecked() || app->GetUpdateStatus() == GameAppInfo::UPDATING)
        return false;
    if (app->IsInstalled() && !app->HasUpdate())
        return true;
    // Off mobile data the download starts unasked. The answer is still false, because the package
    // is not ready yet.
    if (theAppDelegateBase->getNetWorkStatus() != AppDelegateBase::kMobileData) {
        thePlazaController->updateGameApp(*app);
        return false;
    }
    theMessageBoxLayer->show(ClientString::STRING_DOWNLOAD_WITH_LTE, HallConstants::MSGBOX_TYPE_OK_CANCEL,
                             [gameId](HallConstants::MessageBoxResult result) {
                                 // The app is looked up again by id, because the record may have
                                 // changed or gone while the box was open. If it is gone, even OK
                                 // ends in the cancel event.
                                 const auto* later = thePlazaController->getGameAppInfo(gameId);
                                 if (result == HallConstants::MSGBOX_RESULT_OK && later)
                                     thePlazaController->updateGameApp(*later);
                                 else
                                     theHallEventMgr->sendUiHandler(
                                         HallEventType::EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE);
                             });
    return false;
}

const RoomInfo* VqClientLogic::fastStartGame(const GameTreeNode* game) const {
    if (!game || !game->HasChildren())
        return nullptr;
    const RoomInfo* free = nullptr;
    const RoomInfo* last = nullptr;
    const Amount wealth = theMyself->GetWealth();
    // The walk goes from the last child to the first, and the first fitting coin room wins. Take A
    // (1000 to 5000), B (3000 to 9000) and free C: wealth 4000 gives B, wealth 500 gives C, and
    // 500 without C gives A.
    for (auto child = game->children.rbegin(); child != game->children.rend(); ++child) {
        if (child->GetType() != ServiceString::GameDefine::GTI_ROOM)
            continue;
        const auto* room = theScriptMgr->GetRoomInfoPtr(*child);
        if (!room)
            continue;
        if (room->GetScoreType() == ScoreType::WEALTH && room->GetMinScore() <= wealth &&
            wealth <= room->GetMaxScore())
            return room;
        if (!free && isFreeRoom(room->GetScoreType()))
            free = room;
        // Overwritten at each room passed, so it ends as the one nearest the front of the list.
        last = room;
    }
    return free ? free : last;
}

std::string VqClientLogic::getPluginEntryByJson(std::string_view name) const {
    if (name.empty())
        return {};
    const std::string plugin(name);
    const auto* build = thePlazaController->is64bit() ? ".src.64bit." : ".src.";
    // For "Mail" this gives "plugin.vqPluginMail.src.MailBtnLayer", or
    // "plugin.vqPluginMail.src.64bit.MailBtnLayer" on a 64-bit build.
    return "plugin.vqPlugin" + plugin + build + plugin + "BtnLayer";
}

void VqClientLogic::guestLoginPlaza(std::string_view guestSerial, bool keepUnsaved) {
    if (!keepUnsaved)
        theSecrets->setString(HallConstants::KEY_GUEST_SERIAL, guestSerial);
    // The login type and serial are set before connecting, so the connection starts with this
    // guest's data.
    thePlazaController->setLoginType(ServiceString::GlobalDef::LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(guestSerial);
    thePlazaController->connectPlaza();
}

std::optional<RechargePack> VqClientLogic::checkRightVbRechargePay(Amount vbNeeded) const {
    // Needing 80 VB with 30 in hand leaves 50. Packs priced 3, 10 and 6 give 30, 100 and 60 VB: 3
    // falls short, 10 becomes the choice, and 6 replaces it as cheaper and still enough.
    const Amount need = vbNeeded - theMyself->GetGold();
    if (need <= 0)
        return std::nullopt;
    const RechargePack* choice = nullptr;
    const RechargePack* dearest = nullptr;
    for (const auto& pack : theConfigMgr->getVBJson()) {
        if (pack.price <= 0)
            continue;
        const double vb = pack.price * kVbPerMoneyUnit;
        const double needed = static_cast<double>(need);
        if ((!choice && vb >= needed) || (choice && vb > needed && pack.price < choice->price))
            choice = &pack;
        else if (!dearest || pack.price > dearest->price)
            dearest = &pack;
    }
    // `dearest` counts only when no pack covers the need. The pack is returned as a copy, so the
    // caller holds no pointer into the configuration.
    if (const auto* best = choice ? choice : dearest)
        return *best;
    return std::nullopt;
}

} // namespace veruvu
