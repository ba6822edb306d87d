/*
 * Builds a scrolling list of matches from the hall's shared daemon list and keeps its rows current
 * through hall events. setTreeNodeInfo() adds the category's rooms to that list, sorts it and has
 * loadMatches() build the rows; the handlers from subscribe() then find a row by its room id and
 * change only what the event touches. Taps go the other way, from a row's position to its daemon,
 * which does the signing. The daemon list belongs to theHallDataMgr and outlives this layer, so
 * rooms added by earlier categories appear too.
 */
#include "hall/ui/match/MatchScene.h"

#include "base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/lobby/HallScene.h"
#include "hall/ui/match/MatchRows.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"

namespace veruvu {

using namespace HallEventType;
using namespace HallConstants;

namespace {

// Null without a director or when the running scene is not the hall.
HallScene* runningHall() {
    return theDirector ? dynamic_cast<HallScene*>(&theDirector->runningScene()) : nullptr;
}

// Positions index the sorted daemon list, not the visible rows. A position outside the list gives
// null, so a tap from an old row does nothing.
MatchRoomDaemon* daemonAt(int position) {
    const auto& list = theHallDataMgr->matchRoomDaemonList;
    if (position < 0 || position >= std::ssize(list))
        return nullptr;
    return dynamic_cast<MatchRoomDaemon*>(list[position].get());
}

// Events carry a room, not a position, so they look up the daemon by room id here.
MatchRoomDaemon* daemonOf(int roomId) {
    const auto found = theHallDataMgr->matchRoomDaemonMap.find(roomId);
    return found == theHallDataMgr->matchRoomDaemonMap.end()
               ? nullptr
               : dynamic_cast<MatchRoomDaemon*>(found->second.get());
}

} // namespace

void MatchScene::onCreate() {
    setName("MatchScene");
    // After a failed load the widget pointers stay null. setTreeNodeInfo(), rowOf(), showWealth()
    // and goBack() test for that, so the layer can still be left.
    if (!guarded("building the match list", [this] { _ui = &loadLayout(kLayout); }) || !_ui)
        return;
    _backBtn = &_ui->find<Button>("back_btn");
    _backBtn->setEnabled(true);
    _backBtn->onTap([this] { goBack(); });
    _ui->find("wan_img").setVisible(false);
    _ui->find("yi_img").setVisible(false);
    _wealth = &_ui->find<Label>("wealth_atlas");
    _wan = &_ui->find("wan_img");
    _yi = &_ui->find("yi_img");
    auto& shop = _ui->find<Button>("add_wealth_btn");
    shop.setVisible(theHostConfig->GetBoolConfig(CONFIG_BOOL_SHOW_RECHARGE));
    shop.onTap([this] { openShop(); });
    _list = &_ui->find<ListView>("match_list");
    auto& example = _ui->find("match_item");
    // The example row is copied and then taken out of the layout, so that it neither shows nor
    // counts as a match.
    _rowTemplate = example.clone();
    example.removeFromParent();
    setKeyboardEnabled(true);
}

void MatchScene::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    goBack();
}

void MatchScene::setTreeNodeInfo(const GameTreeNode* node) {
    _treeNode = node;
    if (!_ui || !node || node->GetChildCount() == 0)
        return;
    for (int index = 0; index < node->GetChildCount(); ++index) {
        const auto& child = node->GetChild(index);
        // Children of other types, such as nested categories, get no daemon.
        if (child.GetType() == ServiceString::GameDefine::GTI_ROOM)
            theHallDataMgr->addMatchRoomDaemon(theScriptMgr->GetRoomInfoPtr(child), &child);
    }
    // Sorting has to come before the rows are built, because each row keeps its daemon's position
    // in this list. Any later reordering needs loadMatches() again.
    sortMatchDaemons(theHallDataMgr->matchRoomDaemonList);
    loadMatches();
}

void MatchScene::loadMatches() {
    _list->removeAllChildren();
    const auto& list = theHallDataMgr->matchRoomDaemonList;
    // Daemons without a room session get no row but still use up a position: if the second of
    // three has none, the two rows carry positions 0 and 2.
    for (int position = 0; position < std::ssize(list); ++position)
        if (auto* daemon = dynamic_cast<MatchRoomDaemon*>(list[position].get());
            daemon && daemon->getRoomSession())
            addRow(position, *daemon);
    _ui->find("empty_text").setVisible(_list->itemCount() == 0);
}

void MatchScene::addRow(int position, MatchRoomDaemon& daemon) {
    const auto& room = daemon.geRoomInfo();
    auto row = _rowTemplate->clone<Button>();
    // The tag is what rowOf() searches by, so it must stay the room id.
    row->setTag(room.GetId());
    row->setName(fmt::format("match_row_{}", room.GetId()));
    row->onTap([this, position] { onRowTapped(position); });
    auto& sign = row->find<Button>("sign_btn");
    // The new name carries the room id, for example "sign_btn_42". showStatus() and
    // setSignPicture() look for that name, so the renaming must come before showStatus() below.
    sign.setName(fmt::format("sign_btn_{}", room.GetId()));
    sign.onTap([this, position] { onRowTapped(position); });
    std::string title = room.GetMatchName();
    // The room's match name comes first, then the daemon's, then the plain room name. The result
    // is stored in the daemon so that MatchPrepareLayer shows the same title.
    if (title.empty())
        title = daemon.matchName().empty() ? room.GetName() : daemon.matchName();
    daemon.setMatchName(title);
    row->find<Label>("match_title").setText(title);
    // A room without its own logo keeps the icon of the example row.
    if (const auto logo = fmt::format("images/addin/match/logo/{}.png", room.GetId());
        theResources->exists(logo))
        row->find<ImageView>("game_icon").loadTexture(logo);
    showCount(*row, room);
    showFee(*row, room);
    showDay(*row, room);
    showStatus(*row, daemon);
    _list->insertItem(std::move(row), _list->itemCount());
}

Node* MatchScene::rowOf(int roomId) const {
    return _list ? _list->childByTag(roomId) : nullptr;
}

// An explicit count wins over the one in the room's record; events use this to show a newer
// number.
void MatchScene::showCount(Node& row, const RoomInfo& room, std::optional<int> count) {
    if (auto* text = dynamic_cast<Label*>(row.seek("mather_count_text")))
        text->setText(std::to_string(count.value_or(room.GetMatcherCount())));
}

void MatchScene::showFee(Node& row, const RoomInfo& room) {
    // Without a value the label keeps its text, which in a new row is that of the example row.
    if (const auto fee = matchFeeText(room))
        row.find<Label>("fee_text").setText(*fee);
}

void MatchScene::showDay(Node& row, const RoomInfo& room) {
    // "Today" follows the server's time once EVENT_SERVER_TIME has delivered it, and the local
    // clock until then.
    if (const auto day = matchDayText(room, _serverTime.value_or(theClock->now())))
        row.find<Label>("data_text").setText(*day);
    row.find<Label>("condition_text").setText(matchConditionText(room));
}

void MatchScene::showStatus(Node& row, const MatchRoomDaemon& daemon) {
    row.find<Button>(fmt::format("sign_btn_{}", daemon.roomId()))
        .loadTextureNormal(signButtonPicture(daemon.geRoomInfo(), daemon.isSignedMatch()));
}

// Does nothing for a null room, a room without a row or one without a match daemon, since the
// event may concern a room that is not listed.
void MatchScene::refreshRow(const RoomInfo* room) {
    auto* row = room ? rowOf(room->GetId()) : nullptr;
    auto* daemon = room ? daemonOf(room->GetId()) : nullptr;
    if (!row || !daemon)
        return;
    // The room's record holds the count of the plaza's last report; the daemon's run is newer.
    std::optional<int> count;
    // A loop match counts the users now matching, other modes the matchers of the run. With no
    // run, showCount() falls back to the record.
    if (const auto& run = daemon->getCurrentInstance())
        count =
            room->GetMatchMode() == MATCH_MODE_LOOP ? run->GetMatchingUserCount() : run->GetMatcherCount();
    showCount(*row, *room, count);
    showDay(*row, *room);
    showFee(*row, *room);
    showStatus(*row, *daemon);
}

void MatchScene::setSignPicture(const RoomInfo* room, std::string_view picture) {
    if (auto* row = room ? rowOf(room->GetId()) : nullptr)
        row->find<Button>(fmt::format("sign_btn_{}", room->GetId())).loadTextureNormal(picture);
}

void MatchScene::onEnter() {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_BACK_HALL, 2);
    // The handlers are in place before the sync goes out, so no event that follows from it is
    // missed.
    subscribe();
    showWealth();
    if (thePlazaSession)
        thePlazaSession->SendSysSync();
}

void MatchScene::subscribe() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(EVENT_USER_UPDATE, *this, [this] {
        if (theMyself->IsFieldUpdate(ServiceString::UpdateDefine::USER_FIELD_WEALTH))
            showWealth();
    });
    bus.registerUiHandler(EVENT_MATCH_SIGN_SUCCESS, *this, [this](const RoomInfo* room) {
        setSignPicture(room, "images/Match3/signed_btn.png");
        // A timed match is confirmed as soon as the sign-up succeeds; a fill-up match only changes
        // its picture here.
        if (room && room->GetMatchSignMode() != MATCH_SIGN_MODE_MATCHERS)
            if (auto* daemon = daemonOf(room->GetId()))
                daemon->confirmEntryMatch();
    });
    bus.registerUiHandler(EVENT_USER_MATCH_ROOM_SIGNED, *this, [] {
        // The exchange empties the shared list before the loop, so a second event does not
        // reconnect the same rooms, and a change to the list during reconnectSigned() cannot
        // disturb the iteration.
        for (const int roomId : std::exchange(theHallDataMgr->matchRoomsSigned, {}))
            if (auto* daemon = daemonOf(roomId))
                daemon->reconnectSigned();
    });
    bus.registerUiHandler(EVENT_MATCH_QUIT_SUCCESS, *this, [this](const RoomInfo* room) {
        setSignPicture(room, "images/Match3/sign_btn.png");
    });
    bus.registerUiHandler(EVENT_MATCH_LOGIN_SUCCESS, *this, [this](const RoomInfo* room) {
        auto* daemon = room ? daemonOf(room->GetId()) : nullptr;
        if (!daemon)
            return;
        const auto stage = daemon->getMatchStage();
        const bool open = stage == MATCH_STATUS_STAGE_ACCEPTSIGN || stage == MATCH_STATUS_STAGE_MATCHING;
        // Entry is confirmed only in an open stage and for a player who is signed up or whose app
        // is being restarted. In all other cases the button goes back to the plain sign picture.
        if (open && (daemon->isSignedMatch() || daemon->_isRestartApp)) {
            setSignPicture(room, "images/Match3/signed_btn.png");
            daemon->confirmEntryMatch();
        } else {
            setSignPicture(room, "images/Match3/sign_btn.png");
        }
    });
    bus.registerUiHandler(EVENT_MATCHER_COUNT_CHANGED, *this, [this](const RoomInfo* room, int count) {
        if (auto* row = room ? rowOf(room->GetId()) : nullptr)
            showCount(*row, *room, count);
    });
    bus.registerUiHandler(EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, *this,
                          [this](const RoomInfo* room) { refreshRow(room); });
    bus.registerUiHandler(EVENT_CONNECT_CLOSED, *this, [this](const RoomInfo* room) {
        setSignPicture(room, "images/Match3/sign_btn.png");
    });
    bus.registerUiHandler(EVENT_SERVER_TIME, *this, [this](UnixTime time) {
        // Text that is no integer leaves the time empty, and showDay() then uses the local clock
        // again.
        _serverTime = parseInteger(thePlazaController->formatTimeToString(time));
    });
}

void MatchScene::onExit() {
    // The handlers capture this layer, so they must be gone before it is destroyed.
    theHallEventMgr->removeUiHandler(*this);
    theHallEventMgr->sendUiHandler(EVENT_ROOM_BACK_HALL, 1);
    // addRow() clones this template, so no rows can be built after the exit.
    _rowTemplate.reset();
}

// The row and its sign button both end here. signMatch() runs only if checkUpdateGame() returns
// true; otherwise the tap opens the download progress layer, if a maker is registered, and this
// method signs nothing.
void MatchScene::onRowTapped(int position) {
    auto* daemon = daemonAt(position);
    if (!daemon)
        return;
    theAudioMgr->playClick();
    if (auto* session = daemon->getRoomSession())
        session->SendSysSync();
    const int gameId = daemon->geRoomInfo().GetGameId();
    if (theVqClientLogic->checkUpdateGame(gameId)) {
        daemon->_isReConnect = false;
        return daemon->signMatch();
    }
    if (const auto& maker = theScreenOpeners->downloadProgressLayer)
        addToRunningScene(maker(gameId));
}

void MatchScene::showWealth() {
    if (!_wealth)
        return;
    const auto shown = wealthConvertion(theMyself->GetWealth());
    _wealth->setText(shown.text);
    // At most one unit picture shows; for a unit that is neither of these, both are hidden.
    _wan->setVisible(shown.unit == WealthUnit::TenThousands);
    _yi->setVisible(shown.unit == WealthUnit::HundredMillions);
}

void MatchScene::goBack() {
    // The back key and the button both lead here, and disabling the button does not stop the key.
    // The flag keeps a second call from starting the animation again.
    if (std::exchange(_closing, true))
        return;
    if (_backBtn)
        _backBtn->setEnabled(false);
    auto* hall = runningHall();
    // Without a hall there are no panels to animate, so the layer goes at once.
    if (!hall)
        return removeFromParent();
    // Below the top level the hall's back button comes back, not its head panel.
    std::vector<Node*> shown{hall->belowPanel(), hall->upperPanel(), hall->gamePanel(), hall->trumpetPanel()};
    shown.push_back(hall->treeDeep() > 0 ? hall->backBtn() : hall->headPanel());
    // The layer stays in the scene until the animation calls back, and only then removes itself.
    hall->runUpDownAniAndAddChild(shown, {}, this, hall->gamePanel(),
                                  whileAlive([this] { removeFromParent(); }));
}

void MatchScene::openShop() {
    theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_RECHARGE, {}, "match_scene");
    theAudioMgr->playClick();
    // Nothing opens when no maker is registered or when the maker returns no page.
    if (const auto& maker = theScreenOpeners->rechargeScene)
        if (auto page = maker(ShopTab::Wealth))
            addChild(std::move(page));
}

} // namespace veruvu
