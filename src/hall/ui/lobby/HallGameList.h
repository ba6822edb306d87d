#pragma once

#include "engine/graphics/Geometry.h"
#include "host/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace veruvu {

/// The visible children of a node of the game tree, split into the big and the small cards of the hall.
struct HallGameLists {
    std::vector<const GameTreeNode*> mainGame;
    std::vector<const GameTreeNode*> subGame;
};

/// What the visibility test of a node needs to know about the player and the app.
struct NodeViewer {
    /// The wallet as the hall first saw it after the login.
    Amount wealth = 0;
    std::string appChannel;
    /// "android", "ios", "windows" or "other".
    std::string platformName;
};

/// A node is hidden on a black-listed channel or platform, or when the wealth lies outside its range.
bool isNodeVisible(const GameTreeNode& node, const NodeViewer& viewer);

/// The visible children, in order; the card's size comes from the node's UI-behaviour id.
HallGameLists countMainAndSubGame(const GameTreeNode& node, const NodeViewer& viewer);

/// The number that picks a card's picture, and whether the card is big.
int gameIconId(int uiBehaveId);
bool isMainGameIcon(int uiBehaveId);

/// The picture of a card; nothing where the template's own picture stays.
std::optional<std::string> gameIconPicture(const GameTreeNode& node, const CategoryInfo* category, bool big);

/// Where the columns of the strip stand when they fit side by side: centred, 25 apart. Nothing when they do
/// not fit, and the strip scrolls instead.
std::optional<std::vector<Vec2>> centredColumns(int count, Size column, Size strip);

/// The height of the columns' lower edge in the strip, whether they stand still or scroll: halfway up.
double columnBottom(Size column, Size strip);

} // namespace veruvu
