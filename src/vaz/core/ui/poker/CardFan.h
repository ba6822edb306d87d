#pragma once

#include "engine/graphics/Geometry.h"

#include <optional>
#include <vector>

namespace veruvu::vaz {

/// How a fan of overlapping cards is spread: the width a row must fit in, the steps between neighbours,
/// the distance between rows, and which point of the block of cards lies on the view's origin.
struct FanSettings {
    double maxWidth = 0;
    double minStep = 20;
    double maxStep = 60;
    /// The step after an opened card.
    double openedStep = 60;
    double rowGap = 100;
    Vec2 anchor{0.5, 0.5};
};

/// The rows of a laid out fan and the centre of its first card. Rows run downwards from the first.
struct FanShape {
    int rows = 0;
    int perRow = 0;
    double step = 0;
    double rowGap = 0;
    Vec2 first;
};

/// Where one card of a fan rests, and how it is stacked: later rows in front, and in a row each card in
/// front of the one before it.
struct FanSpot {
    Vec2 centre;
    int row = 0;
    int column = 0;
    int zOrder = 0;
};

int fanRowCount(int count, double cardWidth, const FanSettings& settings);
FanShape fanShape(int count, Size card, const FanSettings& settings);
/// For the card at 0-based position `index`.
FanSpot fanSpot(const FanShape& shape, int index);

/// A crowded row spread again around a tapped card, so that it and its neighbours can be told apart.
struct OpenedRow {
    /// 0-based positions of the opened cards.
    std::vector<int> opened;
    /// Every card of the row, in order: its position and its new x.
    std::vector<std::pair<int, double>> xs;
};

/// Nothing when the row is wide enough already or has no room to spread.
std::optional<OpenedRow> openRowAround(int tapped, int count, Size card, const FanSettings& settings);

/// A card as the hit test sees it: its box where it stands now, and whether a touch may hit it.
struct CardTarget {
    Rect box;
    bool hittable = true;
};

/// The card seen at the point: the last hittable one, in front, whose box holds it.
std::optional<int> hitCard(const std::vector<CardTarget>& cards, Vec2 point);

} // namespace veruvu::vaz
