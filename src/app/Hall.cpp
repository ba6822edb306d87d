/*
 * Builds the hall's services into the caller's scope in the order they need one another, registers
 * the screens, and then puts the login scene, or else a plain backdrop, on the stage. The
 * configuration and the web requests learn about the app through callbacks that read the service
 * handles when called, so they can be handed over before the services they name exist. The host's
 * config, the resources and the clock must be bound before this runs, as they are used at once.
 */
#include "app/Wiring.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Director.h"
#include "engine/storage/Resources.h"
#include "engine/widget/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/AppShare.h"
#include "hall/core/VqApiRequest.h"
#include "hall/core/VqAppHelper.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/PayEventMgr.h"
#include "hall/plugin/PluginScreens.h"
#include "hall/ui/account/GuestGuideLayer.h"
#include "hall/ui/activity/ActivityScreens.h"
#include "hall/ui/auction/AuctionScreens.h"
#include "hall/ui/bank/BankScreens.h"
#include "hall/ui/box/BoxScreens.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/lobby/LobbyScreens.h"
#include "hall/ui/login/LoginScreens.h"
#include "hall/ui/lottery/LotteryScreens.h"
#include "hall/ui/match/MatchScreens.h"
#include "hall/ui/message/MessageScreens.h"
#include "hall/ui/prize/PrizeScreens.h"
#include "hall/ui/rank/RankScreens.h"
#include "hall/ui/settings/SettingScreens.h"
#include "hall/ui/shop/ShopScreens.h"
#include "hall/ui/task/TaskOpeners.h"
#include "hall/ui/web/ShareSelectLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Rooms.h"

namespace veruvu {

namespace {

/// The hall's backdrop, shown when no login scene is registered.
class BackdropScene final : public Scene {
    void onCreate() override {
        auto& backdrop = add<ImageView>("images/Hall3/bg.png");
        backdrop.setSizing(ImageView::Sizing::Cover);
        backdrop.setPlacement(Placement::filling());
    }
};

// The handles count only as a set: if one of the five is unset, startHall leaves out the
// registration for host events and logs a warning instead.
bool hostIsPresent() {
    return theAppDelegateBase && thePlazaSession && thePlazaController && theRoomController &&
           theGameAppRuntime;
}

/// The name of the app's own game; nothing for a hall of many games.
std::optional<std::string> ownGameName() {
    // An id of 0 means no game of its own and is never looked up. An unset object manager and an
    // id that it does not know give nothing too, so a caller sees one answer for all three cases.
    const int gameId = theHostConfig->GetGameId();
    const GameInfo* game = gameId != 0 && theObjectMgr ? theObjectMgr->GetGame(gameId) : nullptr;
    return game ? std::optional(game->GetName()) : std::nullopt;
}

ConfigFiles::Sources configSources() {
    // The files and the clock are dereferenced here, while the channel and the game's name are
    // looked up at each call. startHall makes theVqAppHelper only after the configuration manager,
    // so appChannel must not be called while that manager is being built.
    return {.files = *theResources,
            .clock = *theClock,
            .appChannel = [] { return theVqAppHelper->getAppChannel(); },
            .ownGameName = ownGameName};
}

/// What the web requests read of the app at each call. The phone bridge comes later in the order; it is
/// asked only once requests are sent.
ApiAppFacts apiAppFacts() {
    return {.appChannel = [] { return theVqAppHelper->getAppChannel(); },
            .spm = [] { return theVqAppHelper->getSpm(); },
            .deviceId = [] { return theAppDelegateBase->getDeviceId(); },
            .fullVersion =
                [] {
                    // Joins the host's version and the plaza's with a hyphen: 1.2 and 3.4 give
                    // 1.2-3.4.
                    return theAppDelegateBase->getVersion() + "-" +
                           thePlazaController->getPlazaAppInfo().GetAppVersion();
                },
            .signInClassId = [] { return parseInt(theConfigMgr->getSignInJson().SignInClassId); }};
}

void showFirstScene() {
    // The backdrop is made only when the switch to the login scene reports false, so that the
    // stage still gets a scene.
    if (!switchToLoginScene(false))
        theDirector->replaceScene(make<BackdropScene>());
}

} // namespace

void startHall(ServiceScope& services, const Options&) {
    // Each service may use those made before it while it is made. The text and constant tables are
    // compiled in, and so is the JSON reader.
    services.add<ScreenOpeners>(theScreenOpeners);
    services.add<ConfigMgr>(theConfigMgr, *theHostConfig, configSources());
    services.add<VqApiClient>(theVqApiClient);
    services.add<VqApiRequest>(theVqApiRequest, apiAppFacts());
    services.add<VqClientLogic>(theVqClientLogic);
    services.add<HallDataMgr>(theHallDataMgr);
    services.add<GameClientLibUtil>(theGameClientLibUtil);
    services.add<AudioMgr>(theAudioMgr).init();
    auto& hub = services.add<HallEventMgr>(theHallEventMgr);
    // The hub gets a second handle, not a second object: what goes through theAnswerBus reaches
    // the same HallEventMgr that listens to the host.
    services.bind(theAnswerBus, hub);
    if (hostIsPresent())
        hub.registPlazaHandler();
    else
        logWarning("the hall starts without a host layer; no host event reaches it");
    // From here on the channel and spm callbacks given out above have a helper to ask.
    services.add<VqAppHelper>(theVqAppHelper);
    services.add<PayEventMgr>(thePayEventMgr);
    ToastLayer::registerOpener();
    services.add<AppShare>(theAppShare);
    // The screens are registered after the services and before the first scene, which may already
    // want to open one of them.
    registerLoginScreens();
    registerAccountScreens();
    registerWebScreens();
    registerLobbyScreens();
    registerShopScreens();
    registerPluginScreens();
    registerBankScreens();
    registerAuctionScreens();
    registerMessageScreens();
    registerRankScreens();
    registerPrizeScreens();
    registerTaskScreens();
    registerActivityScreens();
    registerBoxScreens();
    registerMatchScreens();
    registerLotteryScreens();
    registerSettingScreens();

    // Comes last because the scene may use whatever was made above. A failure here ends in a log
    // line, and startHall still returns, so App::start goes on to the game module.
    if (!guarded("showing the first scene", showFirstScene))
        cclog("the hall shows no scene of its own");
}

} // namespace veruvu
