#include "hall/config/ConfigRecords.h"

#include <algorithm>

namespace veruvu {

namespace {
constexpr std::string_view kAllChannels = "all";
}

bool ChannelRule::admitsPack(std::string_view channel) const {
    return kind != Kind::Listed || listsPartOf(channel);
}

bool ChannelRule::admitsPage(std::string_view channel) const {
    return kind == Kind::All || (kind == Kind::Listed && listsPartOf(channel));
}

bool ChannelRule::listsPartOf(std::string_view channel) const {
    // An empty text would occur in every channel; it admits none.
    return std::ranges::any_of(
        names, [&](const std::string& name) { return !name.empty() && contains(channel, name); });
}

bool readJson(const Json& json, ChannelRule& target) {
    if (json.is_string() && json.get<std::string>() == kAllChannels) {
        target = {.kind = ChannelRule::Kind::All, .names = {}};
        return true;
    }
    std::vector<std::string> names;
    // A lone channel text counts as a list of one.
    if (std::string name; json.is_string() && readJson(json, name))
        names.push_back(std::move(name));
    else if (!readJson(json, names))
        return false;
    target = {.kind = ChannelRule::Kind::Listed, .names = std::move(names)};
    return true;
}

} // namespace veruvu
