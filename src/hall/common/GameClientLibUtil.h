#pragma once

#include "base/Service.h"
#include "engine/scene/Node.h"

namespace veruvu {

class ScrollView;
class ImageView;

/// How `alignItemsWithAverage` fills a view: rows from the top, or columns from the bottom.
enum class GridDirection { Horizontally, Vertically };

/// Lays the children of a scroll view out as a grid of cells of the model's size, `perLine` to a row or
/// column, spread evenly across the view. The gap between lines defaults to a tenth of a cell or so. The
/// view lays them out again so whenever it takes another size, for as long as the model lives.
void alignItemsWithAverage(ScrollView& view, const Node& model, GridDirection direction, int perLine,
                           std::optional<double> gap = {}, double heightFactor = 1.05);

/// The picture stretched to the mask's size and cut to its shape, as for round faces.
std::shared_ptr<ImageView> createCircleSprite(std::string_view picture, std::string_view mask);

/// The hall's shared helper that keeps state: one local waiting indicator, placed on a panel while a
/// dialog waits for an answer inside it.
class GameClientLibUtil {
public:
    /// Shows the indicator on `parent`, or hides it. While one is shown, another show adds nothing, even
    /// for another parent; an indicator whose parent has gone no longer counts.
    void showWaitingLayer(Node& parent, bool shown);
    bool isWaitingLayerShown() const { return held() != nullptr; }

    /// Enters the room when there is one of that id; without an id, fast-starts the running game anew in
    /// another room of the same game, once the game may run, and otherwise shows its download. True when an
    /// entry was asked for.
    bool ExchangeGameRoom(std::optional<int> roomId = {});

private:
    Node* held() const;

    std::weak_ptr<Node> _waiting;
};

inline Service<GameClientLibUtil> theGameClientLibUtil;

} // namespace veruvu
