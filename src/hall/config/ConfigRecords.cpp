#include "hall/config/ConfigRecords.h"

#include <algorithm>

namespace veruvu {

namespace {
constexpr std::string_view kAllChannels = "all";
}

bool ChannelRule::admitsPack(std::string_view channel) const {
    return kind == Kind::Unsaid || kind == Kind::All || (kind == Kind::Listed && listsPartOf(channel));
}

bool ChannelRule::admitsPage(std::string_view channel) const {
    return kind == Kind::All || (kind == Kind::Listed && listsPartOf(channel));
}

bool ChannelRule::listsPartOf(std::string_view channel) const {
    return std::ranges::any_of(names, [&](const std::string& name) { return contains(channel, name); });
}

bool readJson(const Json& json, ChannelRule& target) {
    if (json.is_string()) {
        target = {.kind = json.get<std::string>() == kAllChannels ? ChannelRule::Kind::All
                                                                  : ChannelRule::Kind::Unlisted,
                  .names = {}};
        return true;
    }
    std::vector<std::string> names;
    if (!readJson(json, names))
        return false;
    target = {.kind = ChannelRule::Kind::Listed, .names = std::move(names)};
    return true;
}

} // namespace veruvu
