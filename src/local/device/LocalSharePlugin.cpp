#include "local/device/LocalSharePlugin.h"

#include "local/device/DeviceSheet.h"

#include <fmt/core.h>

namespace veruvu::local {

namespace {

/// The share text names a chat friend by this platform, and the moments by any other.
constexpr std::string_view kFriendPlatform = "1";

} // namespace

void LocalSharePlugin::share(const ShareInfo& info) {
    const bool toFriend = info.platform == kFriendPlatform;
    const auto& said = !info.text.empty() ? info.text : info.title;
    DeviceSheet::show({.title = toFriend ? "分享给微信好友" : "分享到微信朋友圈",
                       .text = fmt::format("“{}”\n这是本机的模拟分享，不连接任何外部平台。", said),
                       .succeedText = "分享"},
                      whileAlive([this](bool shared) { onAnswer(shared); }));
}

void LocalSharePlugin::onAnswer(bool shared) {
    if (_callback)
        _callback(shared ? kShareSuccess : kShareCancel, shared ? "分享成功" : "已取消分享");
}

} // namespace veruvu::local
