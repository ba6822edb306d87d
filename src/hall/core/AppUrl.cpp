#include "hall/core/AppUrl.h"

#include "base/Text.h"
#include "hall/common/TextHelpers.h"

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

} // namespace veruvu
