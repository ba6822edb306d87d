/*
 * Describes the hall's plug-in buttons in one constant table and finds an entry by its name. An
 * entry says how a button looks, when it is shown, what a tap opens and what is reported about the
 * tap. The conditions and actions are stored as functions, so building the table reads no switch
 * and opens nothing; that happens when a caller invokes them. Callers get a pointer or a reference
 * into the table, not a copy.
 */
#include "hall/config/AnalyticsIds.h"
#include "hall/config/ConfigMgr.h"
#include "hall/plugin/PluginActions.h"
#include "hall/plugin/PluginBtnLayer.h"
#include "hall/plugin/PluginSwitches.h"

#include <array>
#include <stdexcept>

namespace veruvu {

namespace {

using namespace plugin;
using enum HallConstants::SwitchOption;

namespace ui {
// The layouts are shared, so a change to one reaches all the buttons that name it. This one serves
// Auction, Bank, Exchange, Package, Rank and Service, and PluginMoreLayer loads the same path for
// its own button.
constexpr std::string_view kBottomNormal = "plugin/ui/bottom_normal_ui";
constexpr std::string_view kBottomTip = "plugin/ui/bottom_tip_ui";
// Only Shop uses this one, and it is also the only entry that sets an animation speed.
constexpr std::string_view kBottomAni = "plugin/ui/bottom_ani_ui";
constexpr std::string_view kTopNormal = "plugin/ui/top_normal_ui";
constexpr std::string_view kTopTip = "plugin/ui/top_tip_ui";
constexpr std::string_view kTopAni = "plugin/ui/top_ani_ui";
// Only FirstRecharge uses this one.
constexpr std::string_view kTopBig = "plugin/ui/top_big_ui";
} // namespace ui

/// Half speed: the shop's glint is a slow one.
constexpr double kShopAnimationSpeed = 0.5;

// The fields of an entry must keep the order in which PluginButtonSpec declares them, or the
// designated initialisers do not compile. A field left out takes the default of the struct: Bank,
// Package and Setting name no condition, while Activity, Lottery, Recommend and WebActivity name
// no action. Mind the sense of the switches: for Exchange, Recommend and Service a set option
// hides the button, for CollectionLottery and OneKeyJoinGroup it shows it. Rank and RankTop share
// switch, screen and analytics event, so their taps are counted together. The lambdas capture
// nothing, which lets the whole array be a compile-time constant.
constexpr std::array kSpecs{
    PluginButtonSpec{.name = "Activity",
                     .layout = ui::kBottomTip,
                     .picture = "plugin/vqPluginActivity/res/activity_btn.png",
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_ACTIVITY); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_ACTIVITY},
    PluginButtonSpec{.name = "Auction",
                     .layout = ui::kBottomNormal,
                     .picture = "plugin/vqPluginAuction/res/auction_btn.png",
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_MARKET); },
                     .open = [] { openNamed(screen::kAuction); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_AUCTION,
                     .closesPopup = true},
    PluginButtonSpec{.name = "Bank",
                     .layout = ui::kBottomNormal,
                     .picture = "plugin/vqPluginBank/res/bank_btn.png",
                     .open = openBank,
                     .analyticsEvent = ANALYTICS_EVENT_ID_BANK_BTN_CLICKED},
    PluginButtonSpec{.name = "CollectionLottery",
                     .layout = ui::kTopAni,
                     .picture = "plugin/vqPluginCollectionLottery/res/CollectionLottery_ani.png",
                     .shows = [] { return hasSwitchOption(SWITCH_OPT_COLLECTION_LOTTERY_SHOW); },
                     .open = [] { openLottery(kCollectionWheel); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_WEALTH_LOTTERY},
    PluginButtonSpec{.name = "Exchange",
                     .layout = ui::kBottomNormal,
                     .picture = "plugin/vqPluginExchange/res/exchange_btn.png",
                     .shows = [] { return !hasSwitchOption(SWITCH_OPT_EXCHANGE_HIDE); },
                     .open = openExchange,
                     .analyticsEvent = ANALYTICS_EVENT_ID_EXCHANGE},
    PluginButtonSpec{.name = "FirstRecharge",
                     .layout = ui::kTopBig,
                     .picture = "plugin/vqPluginFirstRecharge/res/first_recharge_btn.png",
                     .shows = isFirstRechargeOffered,
                     .open = [] { openNamed(screen::kFirstRecharge); }},
    PluginButtonSpec{.name = "Lottery",
                     .layout = ui::kTopAni,
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_LOTTERY); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_NORMAL_LOTTERY},
    PluginButtonSpec{.name = "Message",
                     .layout = ui::kTopTip,
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_MESSAGE); },
                     .open = [] { openNamed(screen::kMessage); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_MESSAGE},
    PluginButtonSpec{.name = "OneKeyJoinGroup",
                     .layout = ui::kBottomTip,
                     .picture = "plugin/vqPluginOneKeyJoinGroup/res/onkey_join_group_btn.png",
                     .shows = [] { return hasSwitchOption(SWITCH_OPT_ONE_KEY_JOIN_GROUP_SHOW); },
                     .open = [] { openNamed(screen::kGroupJoin); }},
    PluginButtonSpec{.name = "Package",
                     .layout = ui::kBottomNormal,
                     .picture = "plugin/vqPluginPackage/res/package_btn.png",
                     .open = openPackage,
                     .sound = ClickSound::None},
    PluginButtonSpec{.name = "Rank",
                     .layout = ui::kBottomNormal,
                     .picture = "plugin/vqPluginRank/res/rank_btn.png",
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_RANK); },
                     .open = [] { openNamed(screen::kRank); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_RANK,
                     .closesPopup = true},
    PluginButtonSpec{.name = "RankTop",
                     .layout = ui::kTopNormal,
                     .picture = "plugin/vqPluginRankTop/res/rank_btn_top.png",
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_RANK); },
                     .open = [] { openNamed(screen::kRank); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_RANK,
                     .closesPopup = true},
    PluginButtonSpec{.name = "Recommend",
                     .layout = ui::kBottomTip,
                     .picture = "plugin/vqPluginRecommend/res/recommend_btn.png",
                     .shows = [] { return !hasSwitchOption(SWITCH_OPT_RECOMMEND); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_INVITE,
                     .analyticsLabel = "game_box_hall_scene",
                     .closesPopup = true},
    PluginButtonSpec{.name = "Service",
                     .layout = ui::kBottomNormal,
                     .picture = "plugin/vqPluginService/res/service_btn.png",
                     .shows = [] { return !hasSwitchOption(SWITCH_OPT_SERVICE_HIDE); },
                     .open = openService,
                     .analyticsEvent = ANALYTICS_EVENT_ID_SERVICE,
                     .analyticsLabel = "setting_layer",
                     .sound = ClickSound::AfterAnalytics},
    PluginButtonSpec{.name = "Setting",
                     .layout = ui::kTopNormal,
                     .picture = "plugin/vqPluginSetting/res/setting_btn.png",
                     .open = [] { openNamed(screen::kSetting); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_SETTING},
    PluginButtonSpec{.name = "Share",
                     .layout = ui::kTopNormal,
                     .picture = "plugin/vqPluginShare/res/share_btn.png",
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_APP_SHARE); },
                     .open = openShare,
                     .analyticsEvent = ANALYTICS_EVENT_ID_SOCIAL_SHARE,
                     .analyticsLabel = "game_box_hall_scene"},
    PluginButtonSpec{.name = "Shop",
                     .layout = ui::kBottomAni,
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_SHOP); },
                     .open = [] { openNamed(screen::kShop); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_SHOP,
                     .animationSpeed = kShopAnimationSpeed},
    PluginButtonSpec{.name = "Task",
                     .layout = ui::kBottomTip,
                     .picture = "plugin/vqPluginTask/res/task_btn.png",
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_TASK); },
                     .open = [] { openNamed(screen::kTask); },
                     .analyticsEvent = ANALYTICS_EVENT_ID_TASK},
    PluginButtonSpec{.name = "WebActivity",
                     .layout = ui::kTopAni,
                     .shows = [] { return isSwitchedOn(CONFIG_BOOL_SHOW_EXTRA_ACTIVITY); }},
};

} // namespace

// The lookup for a name that may be unknown, such as one that comes from configuration: it answers
// with null instead of throwing, so the caller must test the result. The pointer stays valid for
// the whole run, because the table is a constant at namespace scope, and it must not be deleted.
const PluginButtonSpec* findPluginSpec(std::string_view name) {
    // A linear search over the names, so the alphabetical order of the table is for readers only.
    // The match is exact and minds case: "Rank" does not find "RankTop", and "rank" finds nothing.
    // If two entries had the same name, the first would win.
    const auto found = std::ranges::find(kSpecs, name, &PluginButtonSpec::name);
    // The end iterator must not be dereferenced, so the miss is sorted out before the address is
    // taken.
    return found == kSpecs.end() ? nullptr : &*found;
}

// The lookup for a name that is fixed in the code, where a miss is a programming error. It goes
// through findPluginSpec, so both follow the same matching rules, and the returned reference is
// never dangling. Bind it to a reference to avoid copying the entry.
const PluginButtonSpec& pluginSpec(std::string_view name) {
    const auto* spec = findPluginSpec(name);
    // An unknown name ends here with an exception that quotes it, so a misspelt name shows up at
    // the first call.
    if (!spec)
        throw std::logic_error(fmt::format("no plug-in button is named \"{}\"", name));
    return *spec;
}

} // namespace veruvu
