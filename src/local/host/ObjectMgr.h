/*
 * Looks up games, rooms, item kinds and categories in the shared catalogue and hands out pointers
 * into it, with null for an unknown id. A single flag, set from outside as the login proceeds,
 * decides whether the tree's root is visible; the other lookups do not depend on it.
 */
#pragma once

#include "host/Plaza.h"
#include "local/host/Catalogue.h"

namespace veruvu::local {

/// The game tree, rooms, item kinds and system messages, as the plaza sends them at login.
class LocalObjectMgr final : public ObjectMgr, public ScriptMgr {
public:
    // Only a reference is kept, so the catalogue has to outlive this object and the pointers it
    // gave out.
    explicit LocalObjectMgr(const Catalogue& catalogue) : _catalogue(catalogue) {}

    /// The tree arrives with the login; before it there is none.
    void setTreeReceived(bool received) { _treeReceived = received; }

    const GameTreeNode* GetGameTreeRoot() const override {
        return _treeReceived ? &_catalogue.root : nullptr;
    }
    const GameInfo* GetGame(int gameId) const override { return find(_catalogue.games, gameId); }
    const RoomInfo* GetRoom(int roomId) const override { return find(_catalogue.rooms, roomId); }
    const ItemPrototype* FindItemPrototype(int itemId) const override {
        return find(_catalogue.items, itemId);
    }
    const std::map<int, ItemPrototype>& GetItemPrototypeMap() const override { return _catalogue.items; }
    const std::vector<PlazaSysMsg>& GetPlazaSysMsgs() const override { return _catalogue.sysMsgs; }

    // A node's data is a room id only when the node is a room; without the type check, another
    // node's number could match an unrelated room.
    const RoomInfo* GetRoomInfoPtr(const GameTreeNode& node) const override {
        return node.GetType() == ServiceString::GameDefine::GTI_ROOM ? GetRoom(node.GetData()) : nullptr;
    }
    const CategoryInfo* GetCategoryInfoPtr(const GameTreeNode& node) const override {
        return node.GetType() == ServiceString::GameDefine::GTI_CATEGORY
                   ? find(_catalogue.categories, node.GetData())
                   : nullptr;
    }

private:
    template <class Map>
    static const typename Map::mapped_type* find(const Map& map, int key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    const Catalogue& _catalogue;
    bool _treeReceived = false;
};

} // namespace veruvu::local
