#pragma once

#include "base/Tracked.h"
#include "host/Phone.h"

namespace veruvu::local {

/// Shares to the chat app. The device has none: it shows what would be shared on a sheet of its own, and
/// the player's answer is the share's result, success or cancel.
class LocalSharePlugin final : public SharePlugin, public Tracked {
public:
    void setCallback(PluginCallback callback) override { _callback = std::move(callback); }
    void share(const ShareInfo& info) override;

private:
    void onAnswer(bool shared);

    PluginCallback _callback;
};

} // namespace veruvu::local
