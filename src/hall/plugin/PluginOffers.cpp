/*
 * Defines three plug-in buttons whose look or visibility changes after they are built. Each takes
 * its fixed traits by name and lets PluginBtnLayer build the button, then adds its own state. The
 * first-recharge button follows hall events, the lottery button follows the date of its last
 * click, and the web-activity button takes its picture and address from the config.
 */
#include "engine/layout/Layout.h"
#include "engine/storage/Preferences.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/plugin/PluginActions.h"
#include "hall/plugin/PluginButtons.h"
#include "hall/plugin/PluginSwitches.h"

namespace veruvu {

using namespace HallEventType;

namespace {

/// The sway of the first-recharge button: three small turns, then a rest.
constexpr double kSwayDegrees = 10;
constexpr double kSwaySeconds = 0.2;
constexpr int kSwayTurns = 3;
constexpr double kSwayRestSeconds = 2;

constexpr std::string_view kLotteryTaken = "plugin/vqPluginLottery/res/lottery_ani_0.png";
constexpr std::string_view kLotteryWaiting = "plugin/vqPluginLottery/res/lottery_ani_0_1.png";

constexpr std::string_view kWebActivityTitle = "精彩活动";

} // namespace

FirstRechargeBtnLayer::FirstRechargeBtnLayer() : PluginBtnLayer(pluginTraits("FirstRecharge")) {}

void FirstRechargeBtnLayer::onCreate() {
    PluginBtnLayer::onCreate();
    // Starts hidden; the handlers registered in onEnter decide when it shows.
    setVisible(false);
    sway();
}

void FirstRechargeBtnLayer::sway() {
    // One turn goes out 10 degrees and back in 0.4 seconds, so it ends at the starting angle and
    // repeats do not add up. Three turns and the rest make a cycle of 3.2 seconds.
    auto turn = act::sequence(
        {act::rotateBy(kSwaySeconds, kSwayDegrees), act::rotateBy(kSwaySeconds, -kSwayDegrees)});
    button().runWhileSeen(act::forever(
        act::sequence({act::repeat(std::move(turn), kSwayTurns), act::delay(kSwayRestSeconds)})));
}

void FirstRechargeBtnLayer::onEnter() {
    auto& hub = *theHallEventMgr;
    hub.registerUiHandler(EVENT_REFRESH_FIRST_RECHARGE, *this,
                          [this] { setVisible(!thePreferences->getBool(plugin::kFirstRechargeUsed)); });
    // The halls ask the centre when they open whether the offer is still open to this player.
    hub.registerUiHandler(EVENT_CHECK_VIRGIN_RECHARGE, *this, [this](const ApiAnswer<Envelope>& answer) {
        // A failed or empty answer, or an offer that is not open, leaves the button as it is.
        if (answer.ok && answer.data && plugin::isFirstRechargeOffered())
            setVisible(answer.data->IsSuccess);
    });
}

LotteryBtnLayer::LotteryBtnLayer() : PluginBtnLayer(pluginTraits("Lottery")) {}

void LotteryBtnLayer::onCreate() {
    PluginBtnLayer::onCreate();
    choosePicture();
}

void LotteryBtnLayer::choosePicture() {
    if (auto* picture = animatedPicture())
        picture->loadTexture(theConfigMgr->isToday(CONFIG_STRING_LAST_LOTTERY_CLICK_DATE) ? kLotteryTaken
                                                                                          : kLotteryWaiting);
}

void LotteryBtnLayer::open() {
    plugin::openLottery(plugin::kDailyWheel);
    // Mark the date before choosing the picture: choosePicture reads it, and would otherwise still
    // show the waiting picture after the click.
    theConfigMgr->markToday(CONFIG_STRING_LAST_LOTTERY_CLICK_DATE);
    choosePicture();
}

WebActivityLayer::WebActivityLayer() : PluginBtnLayer(pluginTraits("WebActivity")) {}

void WebActivityLayer::onCreate() {
    PluginBtnLayer::onCreate();
    // Dressed by `isShowBtn`: until then it has neither picture nor tap.
    if (auto* animation = dynamic_cast<Layout*>(seek("btn_ani")))
        animation->stop();
    button().setEnabled(false);
}

// More than a query: a true result has also set the address, the picture and the tap. Until that
// has happened once, _url is empty and open() does nothing.
bool WebActivityLayer::isShowBtn() {
    const auto& activity = theConfigMgr->getExtraActivityJson();
    if (!PluginBtnLayer::isShowBtn() || !activity)
        return false;
    _url = activity->url;
    if (auto* picture = animatedPicture())
        picture->loadTexture(activity->imgPath);
    button().setEnabled(true);
    playAnimation();
    return true;
}

void WebActivityLayer::open() {
    if (const auto& maker = theScreenOpeners->webViewLayer; maker && !_url.empty())
        addToRunningScene(maker(theAppDelegateBase->replaceUrl(_url), std::string(kWebActivityTitle)));
}

} // namespace veruvu
