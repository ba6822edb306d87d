#include "hall/core/AppUrl.h"

#include "base/Text.h"

namespace veruvu {

std::optional<int> AppUrl::number(std::string_view key) const {
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::nullopt : parseInt(found->second);
}

std::optional<AppUrl> parseAppUrl(std::string_view text) {
    const auto scheme = text.find(AppUrl::kScheme);
    const auto question = text.find('?');
    if (scheme == std::string_view::npos || question == std::string_view::npos)
        return std::nullopt;
    const auto actionStart = scheme + AppUrl::kScheme.size();
    AppUrl url;
    if (question > actionStart)
        url.action = text.substr(actionStart, question - actionStart);
    url.parameters = parseKeyValueString(text.substr(question + 1));
    return url;
}

std::map<std::string, std::string, std::less<>> parseKeyValueString(std::string_view text) {
    std::map<std::string, std::string, std::less<>> pairs;
    for (const auto& pair : split(text, "&")) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos)
            continue;
        auto key = pair.substr(0, equals);
        auto value = pair.substr(equals + 1);
        pairs.insert_or_assign(key, key == "url" ? decodeUrl(value) : value);
    }
    return pairs;
}

} // namespace veruvu
