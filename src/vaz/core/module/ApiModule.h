#pragma once

#include "vaz/core/module/DeviceModule.h"

#include <string_view>

namespace veruvu::vaz {

/// The host's switches for sharing and examination, and the version gate.
class ApiModule final : public DeviceModule {
public:
    void initModule() override {}

    bool isShareEnabled() const;
    bool isGovExamine() const;
    /// Whether the current version is above the required one. Parts are compared as numbers; a part that
    /// the required version lacks counts as 0; an equal version does not match.
    static bool compareVersion(std::string_view required, std::string_view current);
    /// False when the plaza offers no version.
    bool isVersionMatched(std::string_view required) const;
};

} // namespace veruvu::vaz
