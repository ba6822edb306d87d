#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace veruvu {

/// An app link: "vavuzu://", an action, "?", and key=value pairs joined by "&".
struct AppUrl {
    static constexpr std::string_view kScheme = "vavuzu://";

    std::string action;
    std::map<std::string, std::string, std::less<>> parameters;

    /// The whole value read as a decimal number, when it is one.
    std::optional<int> number(std::string_view key) const;
};

/// Nothing for a text without the scheme or without a "?". The scheme may stand anywhere in the text.
std::optional<AppUrl> parseAppUrl(std::string_view text);

} // namespace veruvu
