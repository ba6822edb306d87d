#pragma once

#include "base/Json.h"
#include "engine/storage/Resources.h"
#include "host/Records.h"
#include "local/store/Users.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace veruvu::local {

/// What a room is beyond what the client reads of it.
struct RoomRules {
    int id = 0;
    Amount baseScore = 0;
    int roomOption = 0;
    /// The hours in which a timed match runs, "08:00-23:00"; empty for all day.
    std::string dailyHours;

    VERUVU_FIELDS(id, baseScore, roomOption, dailyHours)
};

/// The content of the centre, read once from res/local: the game tree and its rooms, item kinds, the
/// scrolling system messages, the games' packages and the starter kit. Nodes and rooms keep their
/// addresses for the whole run, as the client relies on.
struct Catalogue {
    GameTreeNode root;
    std::map<int, RoomInfo> rooms;
    std::map<int, RoomRules> roomRules;
    std::map<int, CategoryInfo> categories;
    std::map<int, GameInfo> games;
    std::map<int, ItemPrototype> items;
    std::vector<PlazaSysMsg> sysMsgs;
    std::map<int, GameAppInfo> apps;
    StarterKit starter;

    /// The item kind that the shop sells under a mall id.
    const ItemPrototype* itemOfMall(int mallId) const;
};

/// A content file of res/local, decoded. Throws, naming the file, when it is missing or malformed.
template <class T>
T readContent(std::string_view name) {
    const auto path = fmt::format("local/{}", name);
    const auto text = theResources->read(path);
    if (!text)
        throw std::runtime_error(fmt::format("the centre's content {} is missing", path));
    const auto json = parseJson(*text);
    auto value = json ? decodeJson<T>(*json) : std::nullopt;
    if (!value)
        throw std::runtime_error(fmt::format("the centre's content {} is malformed", path));
    return std::move(*value);
}

/// Throws, naming the file, when one is missing or malformed: the centre cannot run without its content.
std::unique_ptr<Catalogue> loadCatalogue();

} // namespace veruvu::local
