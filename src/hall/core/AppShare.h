#pragma once

#include "base/Service.h"
#include "host/Phone.h"

#include <optional>

namespace veruvu {

/// Hands a share to the phone's share plug-in. Off a phone's build, or without the plug-in, a share does
/// nothing and reports nothing.
class AppShare {
public:
    static constexpr std::string_view kProductTitle = "Veruvu";
    static constexpr std::string_view kDefaultImage = "images/addin/game/logo/icon.png";

    /// Without information the product's own is shared. Only this share's result reaches `done`: a share
    /// without a callback reports to nobody.
    void share(std::optional<ShareInfo> info = {}, PluginCallback done = {});
    bool hasAppShare() const;

    /// What is shared when the caller gives nothing.
    static ShareInfo defaultShareInfo();
};

inline Service<AppShare> theAppShare;

} // namespace veruvu
