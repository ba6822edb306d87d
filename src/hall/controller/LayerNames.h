#pragma once

#include <string_view>

/// The names under which the features register the screens that are opened by name
/// (`ScreenOpeners::registerLayer`): by the plug-in buttons, the daily pop-ups and the data files, which
/// hold these names, so they stay as they are.
namespace veruvu::layerName {

inline constexpr std::string_view kActivity = "ActivityLayer";
inline constexpr std::string_view kAuction = "AuctionHouseLayer";
inline constexpr std::string_view kDailyLottery = "LotteryLayer";
inline constexpr std::string_view kGroupJoin = "OneKeyJoinGroupLayer";
inline constexpr std::string_view kGuide = "GuideLayer";
inline constexpr std::string_view kMessage = "MessageLayer";
inline constexpr std::string_view kRank = "RankListLayer";
inline constexpr std::string_view kSetting = "SettingLayer";
inline constexpr std::string_view kSignIn = "SignInLayer";
inline constexpr std::string_view kTask = "TaskScene";
inline constexpr std::string_view kTaskList = "TaskLayer";

} // namespace veruvu::layerName
