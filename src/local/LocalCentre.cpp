#include "local/LocalCentre.h"

#include "engine/core/Scheduler.h"
#include "engine/storage/Config.h"
#include "engine/storage/Resources.h"
#include "host/Popups.h"
#include "local/AnswerChaos.h"
#include "local/device/LocalDevice.h"
#include "local/host/AppDelegate.h"
#include "local/host/PlazaController.h"
#include "local/host/RoomController.h"
#include "local/room/ComputerHorns.h"
#include "local/room/LocalGameAppRuntime.h"
#include "local/room/LocalMatchSession.h"
#include "local/store/ReadyAccounts.h"
#include "local/web/AccountServices.h"
#include "local/web/ActivityServices.h"
#include "local/web/AuctionServices.h"
#include "local/web/BoxRecordServices.h"
#include "local/web/CentreGuard.h"
#include "local/web/FaultyNetwork.h"
#include "local/web/HallServices.h"
#include "local/web/LocalWebApi.h"
#include "local/web/LoginServices.h"
#include "local/web/LotteryServices.h"
#include "local/web/MailServices.h"
#include "local/web/PrizeServices.h"
#include "local/web/QuestServices.h"
#include "local/web/RankServices.h"
#include "local/web/RechargeOrders.h"
#include "local/web/ReliefServices.h"
#include "local/web/UpdateServices.h"

#include <fmt/core.h>

#include <stdexcept>

namespace veruvu::local {

namespace {

Config readSettings(const CentreSetup& setup) {
    Config settings;
    const auto defaults = theResources->read("local/settings.ini");
    if (!defaults || !settings.LoadText(*defaults))
        throw std::runtime_error("the centre's settings local/settings.ini are missing or malformed");
    if (setup.configFile) {
        const auto text = readFile(*setup.configFile);
        Config overrides;
        if (!text || !overrides.LoadText(*text))
            throw std::runtime_error(
                fmt::format("the settings file {} cannot be read", setup.configFile->string()));
        settings.Merge(overrides);
    }
    return settings;
}

/// Tells the player, once the first screen is up, that the centre's state could not be read and was
/// kept aside, so that the fresh start comes as no surprise.
void tellOfDamagedStore(const Path& keptAs) {
    theScheduler->post([name = keptAs.filename().string()] {
        if (theMessageBoxLayer)
            theMessageBoxLayer->show(fmt::format(
                "本地的游戏数据已损坏，无法读取。\n原来的文件已另存为 {}，\n游戏将用新的数据重新开始。",
                name));
    });
}

} // namespace

/// The host objects, in the order they are built.
struct LocalCentre::Objects {
    LocalObjectMgr objects;
    LocalPlazaSession session;
    LocalGameAppRuntime runtime;
    LocalRoomController rooms;
    LocalPlazaController controller;
    LocalAppDelegate appDelegate;
    LocalAnalytics analytics;
    MatchHouse matches;
    LocalSessionMgr matchSessions;

    Objects(Centre centre, std::function<void(const RoomInfo&)> roomChanged)
        : objects(centre.catalogue), session(centre), runtime(session), rooms(centre, runtime),
          controller(centre, session, objects), appDelegate(centre, controller),
          matches(
              centre, [this](const TableRules& rules) { return runtime.makeReferee(rules); },
              [this](int roomId) { endMatchGame(roomId); }, std::move(roomChanged)),
          matchSessions(matches, centre.myself) {
        controller.setSessionStarter(
            [this](int gameId, RoomSession& room) { rooms.startOnSession(gameId, room); });
        controller.setSignedRooms([this](UserId user) { return matches.signedRooms(user); });
        session.setMyselfListener([this](const Myself& myself, const auto& fields) {
            if (fields.contains(ServiceString::UpdateDefine::UserField::USER_FIELD_GENDER))
                runtime.setMyGender(myself.GetGenderType());
        });
    }

    /// A match's game ends with its run, back to the hall.
    void endMatchGame(int roomId) {
        if (const auto* room = runtime.GetRoomSession();
            runtime.IsStarted() && room && room->GetId() == roomId)
            runtime.Exit();
    }
};

LocalCentre::LocalCentre(const CentreSetup& setup) {
    _catalogue = loadCatalogue();
    _secrets = std::make_unique<SealedSecrets>(setup.dataFolder / "sealed", setup.keyring);
    _config = std::make_unique<LocalConfig>(readSettings(setup), setup.appVersion, setup.dataFolder,
                                            *_catalogue, *_secrets);
    _store = std::make_unique<Store>(setup.dataFolder / "centre" / "centre.db");
    if (const auto& damaged = _store->damagedFile())
        tellOfDamagedStore(*damaged);
    _ledger = std::make_unique<Ledger>([this](const LedgerPush& change) {
        if (_objects)
            _objects->session.push(change);
    });
    _users = std::make_unique<Users>(*_ledger, _catalogue->starter);
    _myself = std::make_unique<Myself>();
    _objects = std::make_unique<Objects>(
        Centre{*_store, *_ledger, *_users, *_catalogue, *_config, *_secrets, *_myself},
        [this](const RoomInfo& room) { updateRoom(room); });
    _controller = &_objects->controller;
    _appDelegate = &_objects->appDelegate;
    _device = std::make_unique<LocalDevice>(
        Centre{*_store, *_ledger, *_users, *_catalogue, *_config, *_secrets, *_myself}, *_controller,
        *_appDelegate);
    startWebApi();
    // Last, so that nothing of the centre's own start waits for the slow hashes of a first start.
    _readyAccounts = std::make_unique<ReadyAccounts>(*_store, *_users);
}

void LocalCentre::startWebApi() {
    const auto& settings = _config->settings();
    _guard = std::make_unique<CentreGuard>(*_store, *_users, _config->GetSetting("reliefWealthSignSalt"));
    _web = std::make_unique<LocalWebApi>(*_guard);
    _chaos = std::make_unique<AnswerChaos>();
    _web->faults().fallBackOn(_chaos.get());
    _config->setOwnApiUrl(_web->baseUrl());
    const Centre centre{*_store, *_ledger, *_users, *_catalogue, *_config, *_secrets, *_myself};
    auto& router = _web->router();
    const auto quests = std::make_shared<const QuestBook>(loadQuestBook());
    addQuestService(router, centre, quests);
    addReliefService(router, centre, reliefRulesOf(settings));
    addRechargeService(router, centre);
    _login = std::make_unique<LoginServices>(
        *_store, *_users, [this](const std::string&, const std::string& text) { _device->receiveSms(text); });
    _login->addTo(router);
    const auto showSms = [this](const std::string& number, const std::string& text) {
        _device->receiveSms(text);
        if (_smsShown)
            _smsShown(number, text);
    };
    _accounts = std::make_unique<AccountServices>(centre, showSms, accountRulesOf(settings));
    _accounts->addTo(router);
    addPrizeService(router, centre, loadPrizeTemplates());
    addOrderService(router, centre, _config->GetSetting("productSiteUrl"));
    _appDelegate->setPayPage([this](std::string_view url) { return _device->showPayPage(url); });
    addAuctionService(router, centre, loadAuctionRules());
    _controller->countUnreadLettersWith(addMailService(router, centre, loadShippedLetters()));
    addRankService(router, centre, loadRankRegulars());
    _horns = std::make_unique<ComputerHorns>(
        settings.GetIntDefault("Horns.ComputerSeconds", 0), [this](const std::string& line) {
            if (_myself->GetId() != 0)
                _objects->session.raise(PlazaSession::EventType::EVENT_PLAZA_MESSAGE,
                                        int{ServiceString::GameDefine::MSG_TYPE_ITEM_USE},
                                        int{ServiceString::GameDefine::MSG_FLAG_SHOW_SCROLLER}, line);
        });
    addSignInService(router, centre, quests, settings.GetBoolDefault("SignIn.Verify"),
                     [this](UserId user, const std::optional<std::string>& typed) {
                         return _accounts->takeRightAnswer(user, typed);
                     });
    addBoxRecordService(router, centre);
    addActivityService(router, centre, loadActivityBook());
    addLotteryService(router, centre, loadLotteryBook());
    addUpdateService(router, {settings.GetStringDefault("Update.LatestVersion"),
                              settings.GetStringDefault("Update.Path")});
}

void LocalCentre::updateRoom(const RoomInfo& room) {
    // The plaza keeps each room at one address; it changes the record there and tells the client.
    _catalogue->rooms[room.GetId()] = room;
    if (_objects && _myself->GetId() != 0)
        _objects->session.raise(PlazaSession::EventType::EVENT_ROOM_INFO_UPDATED);
}

LocalCentre::~LocalCentre() = default;

MatchHouse& LocalCentre::matches() {
    return _objects->matches;
}

LocalSessionMgr& LocalCentre::matchSessions() {
    return _objects->matchSessions;
}

void LocalCentre::bindHandles(ServiceScope& scope) {
    auto& objects = *_objects;
    scope.bind(theMyself, *_myself);
    scope.bind(theSecrets, *_secrets);
    scope.bind(theHostConfig, *_config);
    scope.bind(theObjectMgr, objects.objects);
    scope.bind(theScriptMgr, objects.objects);
    scope.bind(thePlazaSession, objects.session);
    scope.bind(thePlazaController, objects.controller);
    scope.bind(theRoomController, objects.rooms);
    scope.bind(theAppDelegateBase, objects.appDelegate);
    scope.bind(theAnalyticsMgr, objects.analytics);
    scope.bind(theGameAppRuntime, objects.runtime);
    scope.bind(theSessionMgr, objects.matchSessions);
    scope.bind(thePluginAgent, _device->plugins());
    scope.bind(thePhoneBridge, _device->phone());
    scope.bind(theAnswerChaos, *_chaos);
    _network = std::make_unique<FaultyNetwork>(*theHttpClient, _web->faults());
    scope.bind(theHttpClient, *_network);
}

} // namespace veruvu::local
