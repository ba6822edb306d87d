/*
 * Works out where overlapping cards rest, from numbers alone. The width limit settles the rows,
 * the cards per row and the step; that shape then turns a 0-based position into a point and a
 * stacking order. Opening a row starts from the same shape, and the hit test searches the boxes
 * from the front.
 */
#include "vaz/core/ui/poker/CardFan.h"

#include <algorithm>
#include <cmath>

namespace veruvu::vaz {

namespace {

/// How many cards can share one row, never below one. A row narrower than a card leaves no room beside
/// the first card, rather than a negative one.
int cardsPerRowAtMost(int count, double cardWidth, const FanSettings& settings) {
    // Needs a count of at least 2. For 30 cards 100 wide in a width of 600, the room is 500 and
    // the step of 17.2 is raised to 20, so a row takes 500 / 20 + 1 = 26 cards.
    const double room = std::max(settings.maxWidth - cardWidth, 0.0);
    double step = room / (count - 1);
    if (step < settings.minStep)
        step = settings.minStep;
    if (step > settings.maxStep)
        step = settings.maxStep;
    if (step <= 0)
        return count; // without a step every card fits on the same spot
    // room / (room / (n - 1)) can come out a hair below n - 1, which would push the last card to a new row.
    constexpr double kRounding = 1e-9;
    return static_cast<int>(std::floor(room / step + kRounding)) + 1;
}

} // namespace

int fanRowCount(int count, double cardWidth, const FanSettings& settings) {
    if (count <= 0)
        return 0;
    if (count == 1)
        return 1;
    const int perRow = cardsPerRowAtMost(count, cardWidth, settings);
    return (count + perRow - 1) / perRow;
}

FanShape fanShape(int count, Size card, const FanSettings& settings) {
    FanShape shape;
    shape.rows = fanRowCount(count, card.width, settings);
    if (shape.rows == 0)
        return shape;
    // Evens out the rows: 30 cards at 26 a row at most need 2 rows, which hold 15 and 15 rather
    // than 26 and 4.
    shape.perRow = (count + shape.rows - 1) / shape.rows;
    shape.rowGap = settings.rowGap;
    if (shape.perRow > 1)
        shape.step =
            std::min(std::max(settings.maxWidth - card.width, 0.0) / (shape.perRow - 1), settings.maxStep);
    const Vec2 anchor = settings.anchor;
    // Measured on a full row, so a shorter last row starts at the same x as the others.
    shape.first = {-shape.step * (shape.perRow - 1) * anchor.x + card.width * (0.5 - anchor.x),
                   settings.rowGap * (shape.rows - 1) * (1 - anchor.y) + card.height * (0.5 - anchor.y)};
    return shape;
}

FanSpot fanSpot(const FanShape& shape, int index) {
    // Keeps later rows in front for up to 100 cards a row. With 15 a row, index 17 is row 1,
    // column 2, order 102.
    constexpr int kZPerRow = 100;
    const int row = index / shape.perRow;
    const int column = index - row * shape.perRow;
    return {{shape.first.x + column * shape.step, shape.first.y - row * shape.rowGap},
            row,
            column,
            kZPerRow * row + column};
}

std::optional<OpenedRow> openRowAround(int tapped, int count, Size card, const FanSettings& settings) {
    constexpr int kOpenedCards = 3;
    const FanShape shape = fanShape(count, card, settings);
    if (tapped < 0 || tapped >= count || shape.perRow <= 0 ||
        shape.perRow * settings.openedStep + card.width < settings.maxWidth)
        return std::nullopt;
    const int perRow = shape.perRow;
    const int row = tapped / perRow;
    const int rowBegin = row * perRow;
    const int rowEnd = std::min(count, rowBegin + perRow);

    OpenedRow result;
    // The last column of a full row is never opened. In a row of 15, tapping 13 opens 13 here, and
    // the loop below makes up three with 12 and 11.
    for (int index = tapped; index < tapped + kOpenedCards; ++index)
        if (index < rowEnd && index - rowBegin != perRow - 1)
            result.opened.push_back(index);
    const int missing = kOpenedCards - static_cast<int>(result.opened.size());
    for (int index = tapped - 1; index >= tapped - missing; --index)
        if (index >= rowBegin && index != rowBegin)
            result.opened.push_back(index);

    const int opened = static_cast<int>(result.opened.size());
    const int others = (rowEnd - rowBegin) - opened;
    if (others <= 0)
        return std::nullopt;
    // With a single card left over, nothing follows it that needs a step.
    const double room = settings.maxWidth - card.width - opened * settings.openedStep;
    // In that row, 500 less 3 * 60 leaves 320 for 12 other cards. The last needs no step after it,
    // so the step is 320 / 11 = 29.1.
    const double step = others > 1 ? std::max(room, 0.0) / (others - 1) : 0;
    double x = -(settings.maxWidth - card.width) * settings.anchor.x + card.width * (0.5 - settings.anchor.x);
    for (int index = rowBegin; index < rowEnd; ++index) {
        result.xs.emplace_back(index, x);
        x += std::ranges::find(result.opened, index) != result.opened.end() ? settings.openedStep : step;
    }
    return result;
}

std::optional<int> hitCard(const std::vector<CardTarget>& cards, Vec2 point) {
    // Backwards, because later cards lie in front. A card that is not hittable lets the point
    // through to the one behind.
    for (int index = static_cast<int>(cards.size()) - 1; index >= 0; --index)
        if (cards[index].hittable && cards[index].box.contains(point))
            return index;
    return std::nullopt;
}

} // namespace veruvu::vaz
