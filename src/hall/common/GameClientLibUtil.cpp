/*
 * Lays out item grids in scroll views, cuts pictures to a mask, shows one shared waiting indicator
 * and moves the player to another room. The grid sets itself up as the view's resize handler, so
 * one call keeps it fitted. The indicator is held weakly and belongs to the panel it was put on.
 */
#include "hall/common/GameClientLibUtil.h"

#include "engine/graphics/Textures.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ScrollView.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Popups.h"
#include "host/Rooms.h"

#include <cmath>

namespace veruvu {

namespace {

/// Above the panel's own widgets.
constexpr int kWaitingZOrder = 10;
/// The default gap between lines, as a share of a cell.
constexpr double kLineGapShare = 1.0 / 11;
/// Columns that fill from the bottom start a little above it.
constexpr double kColumnLift = 0.7;

int linesFor(std::size_t items, int perLine) {
    // Rounds up: 7 items at 3 to a line need 3 lines, and no items need none. perLine must be
    // above zero.
    return static_cast<int>((items + perLine - 1) / perLine);
}

} // namespace

void alignItemsWithAverage(ScrollView& view, const Node& model, GridDirection direction, int perLine,
                           std::optional<double> gap, double heightFactor) {
    if (perLine <= 0)
        return;
    // The model is held weakly, so the view does not keep it alive. The gap is passed on as given,
    // so a default one is worked out again from the new cell size.
    view.onResized(
        [held = model.weak_from_this(), direction, perLine, gap, heightFactor](ScrollView& resized) {
            if (const auto model = held.lock())
                alignItemsWithAverage(resized, *model, direction, perLine, gap, heightFactor);
        });
    const Size outer = view.size();
    Size cell = model.size();
    const auto& items = view.children();
    if (direction == GridDirection::Horizontally) {
        // On a narrow screen a row of cells would be wider than the view and the cells would overlap: they
        // are drawn smaller than the model, so that the row fits with the usual gap between them.
        double shrink = 1;
        if (const double row = cell.width * perLine; row > outer.width && row > 0) {
            // Four cells of 110 in a view of 240 shrink by half to 55, which leaves gaps of 5, the
            // usual eleventh of a cell.
            shrink = outer.width / (row * (1 + kLineGapShare));
            cell = {cell.width * shrink, cell.height * shrink};
        }
        // Set from the model's scale and not the item's own, so that a model outside the view
        // gives the same result on every layout, and full size returns once the view is wide
        // enough.
        for (const auto& item : items)
            item->setScale(model.scale().x * shrink, model.scale().y * shrink);
        const double columnGap = (outer.width - cell.width * perLine) / perLine;
        const double rowGap = gap.value_or(cell.height * kLineGapShare);
        // The factor applies after the maximum, so at 1.05 a short grid in a view of 400 gets 420
        // and can still be scrolled a little.
        const double innerHeight =
            std::max(outer.height, (cell.height + rowGap) * linesFor(items.size(), perLine)) * heightFactor;
        view.setInnerSize({outer.width, innerHeight});
        // Each row first steps down by a gap and a cell, so starting half a gap above the top
        // leaves half a gap over the first row.
        Vec2 at{0, innerHeight + rowGap / 2};
        for (std::size_t index = 0; index < items.size(); ++index) {
            // The gaps between the cells leave one columnGap over in the row: a third goes to the
            // left edge and the rest to the right.
            if (index % perLine == 0)
                at = {columnGap / 3, at.y - (rowGap + cell.height)};
            items[index]->setAnchor({0, 0});
            items[index]->setPosition(at);
            at.x += columnGap + cell.width;
        }
        return;
    }
    // A view 330 high with three cells of 100 gives gaps of 10, and the lowest cell starts 7 above
    // the bottom.
    const double rowGap = (outer.height - cell.height * perLine) / perLine;
    const double columnGap = gap.value_or(cell.width * kLineGapShare);
    const double innerWidth =
        std::max(outer.width, (cell.width + columnGap) * linesFor(items.size(), perLine));
    view.setInnerSize({innerWidth, outer.height});
    // One step to the left of the view, because the first item already moves on to a new column
    // and so lands at 0.
    Vec2 at{-(columnGap + cell.width), 0};
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index % perLine == 0)
            at = {at.x + columnGap + cell.width, kColumnLift * rowGap};
        items[index]->setAnchor({0, 0});
        items[index]->setPosition(at);
        at.y += rowGap + cell.height;
    }
}

std::shared_ptr<ImageView> createCircleSprite(std::string_view picture, std::string_view mask) {
    const auto image = theTextures->get(picture);
    const auto shape = theTextures->get(mask);
    auto sprite = make<ImageView>();
    // If either picture is missing, the view is returned without an image.
    if (image && shape)
        sprite->setImage(image->masked(*shape));
    return sprite;
}

// An indicator taken off its parent counts as gone even if something else still keeps it alive.
Node* GameClientLibUtil::held() const {
    const auto node = _waiting.lock();
    return node && node->parent() ? node.get() : nullptr;
}

void GameClientLibUtil::showWaitingLayer(Node& parent, bool shown) {
    Node* current = held();
    if (shown && !current) {
        auto indicator = theWaitingLayer->create();
        indicator->setAnchor({0, 0});
        // The screen's origin in the parent's own space, so the indicator starts at the screen's
        // corner wherever the panel lies.
        indicator->setPosition(parent.convertToNode({0, 0}));
        parent.addChild(indicator, kWaitingZOrder);
        _waiting = indicator;
    } else if (!shown && current) {
        // Hiding works on the indicator wherever it is; the parent passed in plays no part.
        current->removeFromParent();
        _waiting.reset();
    }
}

bool GameClientLibUtil::ExchangeGameRoom(std::optional<int> roomId) {
    if (roomId) {
        const auto* room = theHostConfig->GetRoom(*roomId);
        if (room)
            theRoomController->EnterRoom(*room);
        return room != nullptr;
    }
    // Any link missing from session to game node makes the rest null, so the one check on node
    // also vouches for running.
    const auto* session = theGameAppRuntime->GetRoomSession();
    const auto* running = session ? session->GetGameRoom() : nullptr;
    const auto* game = running ? theObjectMgr->GetGame(running->GetGameId()) : nullptr;
    const auto* node = game ? game->GetGameTreeNode() : nullptr;
    if (!node)
        return false;
    // This comes before the reset, so a game that may not run yet returns false with the current
    // session not reset.
    if (!theVqClientLogic->checkUpdateGame(running->GetGameId())) {
        if (theScreenOpeners->downloadProgressLayer)
            addToRunningScene(theScreenOpeners->downloadProgressLayer(running->GetGameId()));
        return false;
    }
    theGameAppRuntime->_Reset();
    theRoomController->FastStartGame(*node);
    return true;
}

} // namespace veruvu
