/*
 * Builds the catalogue in one pass from the JSON files under local/ and links the game tree by
 * pointers. Missing or malformed content throws, and the partly filled catalogue is then dropped,
 * so a caller gets a whole one or none. The links point into the catalogue itself, which is why it
 * is made on the heap and handed over by pointer.
 */
#include "local/host/Catalogue.h"

#include "base/Json.h"
#include "engine/storage/Resources.h"

#include <stdexcept>

namespace veruvu::local {

namespace {

using ServiceString::GameDefine::NodeType;

struct TreeFile {
    GameTreeNode tree;
    std::vector<CategoryInfo> categories;
    VERUVU_FIELDS(tree, categories)
};

struct MessageFile {
    std::string content;
    int repeatTimes = 0;
    std::string validTimeRange;
    VERUVU_FIELDS(content, repeatTimes, validTimeRange)
};

// Only what the file states about a package; loadCatalogue derives the update status and percent
// from installed.
struct AppFile {
    int gameId = 0;
    std::string appName;
    bool builtIn = false;
    bool installed = false;
    bool fastStartApp = false;
    std::string roomEntry;
    VERUVU_FIELDS(gameId, appName, builtIn, installed, fastStartApp, roomEntry)
};

/// Orders the children by their sort number and points each at its parent; the tree is final by then.
void linkTree(GameTreeNode& node, Catalogue& catalogue) {
    // Sorting moves the nodes, so it has to come before any pointer to them is taken, here and in
    // the calls below. Nodes with equal sort numbers keep the order of the file.
    std::ranges::stable_sort(node.children, {}, &GameTreeNode::sort);
    for (auto& child : node.children) {
        child.parent = &node;
        linkTree(child, catalogue);
    }
    // Games are keyed by the node's data; if two game nodes share it, the one visited later
    // replaces the earlier.
    if (node.type == NodeType::GTI_GAME)
        catalogue.games[node.data] = {.name = node.name, .gameTreeNode = &node};
}

} // namespace

const ItemPrototype* Catalogue::itemOfMall(int mallId) const {
    // Mall id 0 finds nothing, so an item whose mallid is 0 cannot be reached this way. For other
    // ids the items are scanned in order of item id, and the first match wins.
    if (mallId == 0)
        return nullptr;
    const auto found =
        std::ranges::find(items, mallId, [](const auto& entry) { return entry.second.mallid; });
    return found == items.end() ? nullptr : &found->second;
}

std::unique_ptr<Catalogue> loadCatalogue() {
    auto catalogue = std::make_unique<Catalogue>();
    auto tree = readContent<TreeFile>("gametree.json");
    // The root moves to its final place before it is linked, because its children store its
    // address.
    catalogue->root = std::move(tree.tree);
    linkTree(catalogue->root, *catalogue);
    for (const auto& category : tree.categories)
        catalogue->categories[category.id] = category;

    const auto roomsText = parseJson(theResources->read("local/rooms.json").value_or(""));
    if (!roomsText || !roomsText->is_array())
        throw std::runtime_error("the centre's content local/rooms.json is missing or malformed");
    for (const auto& entry : *roomsText) {
        // One entry is decoded twice, as what the client reads of a room and as the centre's own
        // rules; both carry the id, so the two maps have the same keys. A repeated id replaces the
        // earlier room and its rules.
        auto room = decodeJson<RoomInfo>(entry);
        auto rules = decodeJson<RoomRules>(entry);
        if (!room || !rules || room->id == 0)
            throw std::runtime_error("the centre's content local/rooms.json holds a malformed room");
        catalogue->rooms[room->id] = std::move(*room);
        catalogue->roomRules[rules->id] = *rules;
    }
    for (auto& item : readContent<std::vector<ItemPrototype>>("items.json"))
        catalogue->items[item.itemId] = std::move(item);
    for (const auto& message : readContent<std::vector<MessageFile>>("messages.json"))
        catalogue->sysMsgs.push_back(
            {message.content, message.repeatTimes, TimeRange(message.validTimeRange)});
    // An installed package starts as FINISHED at 100 percent, any other as IDLE at 0.
    for (const auto& app : readContent<std::vector<AppFile>>("apps.json"))
        catalogue->apps[app.gameId] = {.gameId = app.gameId,
                                       .appName = app.appName,
                                       .builtIn = app.builtIn,
                                       .installed = app.installed,
                                       // The centre holds every package itself: no check to wait for.
                                       .appUpdateChecked = true,
                                       .fastStartApp = app.fastStartApp,
                                       .updateStatus =
                                           app.installed ? GameAppInfo::FINISHED : GameAppInfo::IDLE,
                                       .updatePercent = app.installed ? 100 : 0,
                                       .roomEntry = app.roomEntry};
    catalogue->starter = readContent<StarterKit>("starter.json");
    return catalogue;
}

} // namespace veruvu::local
