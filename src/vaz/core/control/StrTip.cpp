/*
 * Turns the codes of failed sit-downs and kicks into player-facing text by using each code as an
 * index into a constant table, with a fallback for codes outside it.
 */
#include "vaz/core/control/StrTip.h"

#include <fmt/core.h>

#include <array>

namespace veruvu::vaz::StrTip {

namespace {

// The position is the code, so an entry added or removed in the middle would shift the text of the
// codes after it.
constexpr std::array<std::string_view, 31> kSitErrors{
    "", // success
    "不允许入座",
    "房间座位已满,入桌失败",
    "没有合适局数的座位",
    "房间玩家已满,无法入桌",
    "没有适合您积分的座位,入桌失败",
    "由于IP限制,没有适合您的座位",
    "该桌已锁定,入桌失败",
    "入桌失败8,请重新进入",
    "入桌失败9,请重新进入",
    "入桌失败10,请重新进入",
    "入桌失败11,请重新进入",
    "入桌失败12,请重新进入",
    "入桌失败13,请重新进入",
    "入桌失败14,请重新进入",
    "入桌失败15,请重新进入",
    "入桌失败16,请重新进入",
    "入桌失败17,请重新进入",
    "入桌失败18,请重新进入",
    "入桌失败19,请重新进入",
    "入桌失败20,您的IP不符合桌子设置",
    "入桌失败21,您的胜率太低,无法进入当前桌子",
    "入桌失败22,您的逃跑率太高,无法进入当前桌子",
    "入桌失败23,您没有财富游戏权限",
    "入桌失败24,房间没有桌子",
    "入桌失败25,有玩家的积分太低,无法进入当前桌子",
    "入桌失败26,有玩家的积分太高,无法进入当前桌子",
    "入桌失败27,您没有游戏的权限",
    "入桌失败28,该座位需要会员才能进入",
    "入桌失败29,桌子已不存在,请重新入桌",
    "入桌失败30,您在当前桌子玩家黑名单中",
};

constexpr std::array<std::string_view, 16> kKickReasons{
    " ",
    "分数少于房间最小限制",
    "分数超出房间最大限制",
    "无法锁定财富",
    "有玩家离开",
    "已打满规定局数",
    "局数少于房间最小限制",
    "局数超出房间最大限制",
    "分数少于桌子最小限制",
    "分数超出桌子最大限制",
    "组队成员无法落座",
    "没有财富游戏权限",
    "没有游戏权限",
    "长时间没有游戏",
    "房间关闭",
    "房间提前解散",
};

} // namespace

std::string sitErrorText(int code) {
    // Code 0 skips its blank entry: 8 finds its own text, while 0, -1 and 31 show the number.
    if (code >= 1 && code < std::ssize(kSitErrors))
        return std::string(kSitErrors[code]);
    return fmt::format("入座失败[Err:{}]！", code);
}

std::string_view kickReason(int code) {
    // The view points into the constant table, so it stays valid after the call.
    return code >= 0 && code < std::ssize(kKickReasons) ? kKickReasons[code] : kKickReasons[0];
}

std::string kickMessage(std::string_view reason, std::string_view user, std::string_view kicker) {
    return fmt::format("{} {}被{}踢出了房间", reason, user, kicker);
}

} // namespace veruvu::vaz::StrTip
