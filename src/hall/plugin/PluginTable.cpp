/*
 * Keeps the traits of the plug-in buttons in a constant table, keyed by name, and offers two ways
 * to look them up. The button layers in PluginOffers.cpp pass the result of pluginTraits to their
 * PluginBtnLayer base, so the same table feeds plain buttons and those with a class of their own.
 * Switches are read when a stored condition is called, not when the table is made, so a changed
 * switch counts at the next call.
 */
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/LayerNames.h"
#include "hall/plugin/PluginActions.h"
#include "hall/plugin/PluginBtnLayer.h"
#include "hall/plugin/PluginSwitches.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace veruvu {

namespace {

using namespace plugin;
using enum HallConstants::SwitchOption;

namespace ui {
// Used by Auction, Bank, Exchange, Package, Rank and Service; the "more" button of PluginMoreLayer
// loads the same file under a constant of its own, so a renamed layout has to be changed in both
// places.
constexpr std::string_view kBottomNormal = "plugin/ui/bottom_normal_ui";
// Used by Activity, OneKeyJoinGroup, Recommend and Task.
constexpr std::string_view kBottomTip = "plugin/ui/bottom_tip_ui";
constexpr std::string_view kBottomAni = "plugin/ui/bottom_ani_ui";
constexpr std::string_view kTopNormal = "plugin/ui/top_normal_ui";
// Only Message uses this one, and it gives no picture of its own.
constexpr std::string_view kTopTip = "plugin/ui/top_tip_ui";
// Shared by CollectionLottery, Lottery and WebActivity. The last two give no picture here, because
// their layers load one at run time.
constexpr std::string_view kTopAni = "plugin/ui/top_ani_ui";
constexpr std::string_view kTopBig = "plugin/ui/top_big_ui";
} // namespace ui

/// Half speed: the shop's glint is a slow one.
constexpr double kShopAnimationSpeed = 0.5;

// To add a button, add an entry with a name that is not yet taken; the array works out its own
// length. Write the fields in the order of their declaration in PluginTraits, as designated
// initialisers demand. Lottery and WebActivity have no action here because LotteryBtnLayer and
// WebActivityLayer override open(). Auction, Rank, RankTop and Recommend set closesPopup, the
// request to close the overflow row when their screen opens. Package asks for no click sound, and
// Service for one after the analytics call. Conditions and actions must not capture anything,
// since the table is built at compile time.
constexpr std::array kTraits{
    PluginTraits{.name = "Activity",
                 .layout = ui::kBottomTip,
                 .picture = "plugin/vqPluginActivity/res/activity_btn.png",
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_ACTIVITY); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_ACTIVITY},
    PluginTraits{.name = "Auction",
                 .layout = ui::kBottomNormal,
                 .picture = "plugin/vqPluginAuction/res/auction_btn.png",
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_MARKET); },
                 .open = [] { openNamed(layerName::kAuction); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_AUCTION,
                 .closesPopup = true},
    PluginTraits{.name = "Bank",
                 .layout = ui::kBottomNormal,
                 .picture = "plugin/vqPluginBank/res/bank_btn.png",
                 .open = openBank,
                 .analyticsEvent = ANALYTICS_EVENT_ID_BANK_BTN_CLICKED},
    PluginTraits{.name = "CollectionLottery",
                 .layout = ui::kTopAni,
                 .picture = "plugin/vqPluginCollectionLottery/res/CollectionLottery_ani.png",
                 .shows = [] { return hasSwitchOption(SWITCH_OPT_COLLECTION_LOTTERY_SHOW); },
                 .open = [] { openLottery(kCollectionWheel); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_WEALTH_LOTTERY},
    PluginTraits{.name = "Exchange",
                 .layout = ui::kBottomNormal,
                 .picture = "plugin/vqPluginExchange/res/exchange_btn.png",
                 .shows = [] { return !hasSwitchOption(SWITCH_OPT_EXCHANGE_HIDE); },
                 .open = openExchange,
                 .analyticsEvent = ANALYTICS_EVENT_ID_EXCHANGE},
    PluginTraits{.name = "FirstRecharge",
                 .layout = ui::kTopBig,
                 .picture = "plugin/vqPluginFirstRecharge/res/first_recharge_btn.png",
                 .shows = isFirstRechargeOffered,
                 .open = openFirstRecharge},
    PluginTraits{.name = "Lottery",
                 .layout = ui::kTopAni,
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_LOTTERY); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_NORMAL_LOTTERY},
    PluginTraits{.name = "Message",
                 .layout = ui::kTopTip,
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_MESSAGE); },
                 .open = [] { openNamed(layerName::kMessage); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_MESSAGE},
    PluginTraits{.name = "OneKeyJoinGroup",
                 .layout = ui::kBottomTip,
                 .picture = "plugin/vqPluginOneKeyJoinGroup/res/onkey_join_group_btn.png",
                 .shows = [] { return hasSwitchOption(SWITCH_OPT_ONE_KEY_JOIN_GROUP_SHOW); },
                 .open = [] { openNamed(layerName::kGroupJoin); }},
    PluginTraits{.name = "Package",
                 .layout = ui::kBottomNormal,
                 .picture = "plugin/vqPluginPackage/res/package_btn.png",
                 .open = openPackage,
                 .sound = ClickSound::None},
    PluginTraits{.name = "Rank",
                 .layout = ui::kBottomNormal,
                 .picture = "plugin/vqPluginRank/res/rank_btn.png",
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_RANK); },
                 .open = [] { openNamed(layerName::kRank); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_RANK,
                 .closesPopup = true},
    PluginTraits{.name = "RankTop",
                 .layout = ui::kTopNormal,
                 .picture = "plugin/vqPluginRankTop/res/rank_btn_top.png",
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_RANK); },
                 .open = [] { openNamed(layerName::kRank); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_RANK,
                 .closesPopup = true},
    PluginTraits{.name = "Recommend",
                 .layout = ui::kBottomTip,
                 .picture = "plugin/vqPluginRecommend/res/recommend_btn.png",
                 .shows = [] { return !hasSwitchOption(SWITCH_OPT_RECOMMEND); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_INVITE,
                 .analyticsLabel = "game_box_hall_scene",
                 .closesPopup = true},
    PluginTraits{.name = "Service",
                 .layout = ui::kBottomNormal,
                 .picture = "plugin/vqPluginService/res/service_btn.png",
                 .shows = [] { return !hasSwitchOption(SWITCH_OPT_SERVICE_HIDE); },
                 .open = openService,
                 .analyticsEvent = ANALYTICS_EVENT_ID_SERVICE,
                 .analyticsLabel = "setting_layer",
                 .sound = ClickSound::AfterAnalytics},
    PluginTraits{.name = "Setting",
                 .layout = ui::kTopNormal,
                 .picture = "plugin/vqPluginSetting/res/setting_btn.png",
                 .open = [] { openNamed(layerName::kSetting); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_SETTING},
    PluginTraits{.name = "Share",
                 .layout = ui::kTopNormal,
                 .picture = "plugin/vqPluginShare/res/share_btn.png",
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_APP_SHARE); },
                 .open = openShare,
                 .analyticsEvent = ANALYTICS_EVENT_ID_SOCIAL_SHARE,
                 .analyticsLabel = "game_box_hall_scene"},
    PluginTraits{.name = "Shop",
                 .layout = ui::kBottomAni,
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_SHOP); },
                 .open = openShop,
                 .analyticsEvent = ANALYTICS_EVENT_ID_SHOP,
                 .animationSpeed = kShopAnimationSpeed},
    PluginTraits{.name = "Task",
                 .layout = ui::kBottomTip,
                 .picture = "plugin/vqPluginTask/res/task_btn.png",
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_TASK); },
                 .open = [] { openNamed(layerName::kTask); },
                 .analyticsEvent = ANALYTICS_EVENT_ID_TASK},
    PluginTraits{.name = "WebActivity",
                 .layout = ui::kTopAni,
                 .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_EXTRA_ACTIVITY); }},
};

} // namespace

// Returns null for a name that the table does not hold, the empty name included, so test the
// result before use. A hit points straight into the table, which lives as long as the program;
// callers may keep the pointer but do not own it.
const PluginTraits* findPluginTraits(std::string_view name) {
    // Compares the name field of the entries one by one, whole and with regard to case, and stops
    // at the first match. A second entry with the same name would therefore never be reached.
    const auto found = std::ranges::find(kTraits, name, &PluginTraits::name);
    // Turns the iterator into a plain pointer, which hides the kind of container from callers.
    return found == kTraits.end() ? nullptr : &*found;
}

// For callers that cannot go on without the traits. FirstRechargeBtnLayer, LotteryBtnLayer and
// WebActivityLayer call it while constructing their base, so renaming one of those entries without
// its class makes the constructor throw and no button is built.
const PluginTraits& pluginTraits(std::string_view name) {
    const auto* traits = findPluginTraits(name);
    if (!traits)
        throw std::logic_error(fmt::format("no plug-in button is named \"{}\"", name));
    // Refers to the table entry itself, so it may be kept for the whole run.
    return *traits;
}

} // namespace veruvu
