#include "vaz/core/ui/poker/CardFan.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {

namespace {

constexpr Size kCard{100, 140};

FanSettings playedCards(Vec2 anchor = {0.5, 0.5}) {
    return {.maxWidth = 320, .minStep = 20, .maxStep = 60, .openedStep = 60, .rowGap = 35, .anchor = anchor};
}

TEST(CardFanTest, RowsAndStepsFollowTheWidth) {
    struct Case {
        int count;
        FanSettings settings;
        int rows;
        int perRow;
        double step;
    };
    const Case cases[] = {
        {0, playedCards(), 0, 0, 0},
        {1, playedCards(), 1, 1, 0},
        {5, playedCards(), 1, 5, 55},
        {13, playedCards(), 2, 7, 220.0 / 6},
        // A row as wide as a card, or narrower, has no room beside the first card: one card a row.
        {3, {.maxWidth = 100, .minStep = 20, .maxStep = 60}, 3, 1, 0},
        {3, {.maxWidth = 40, .minStep = 20, .maxStep = 60}, 3, 1, 0},
        // Without any step every card lies on one spot.
        {4, {.maxWidth = 100, .minStep = 0, .maxStep = 0}, 1, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const FanShape shape = fanShape(c.count, kCard, c.settings);
        EXPECT_EQ(shape.rows, c.rows);
        EXPECT_EQ(shape.perRow, c.perRow);
        EXPECT_DOUBLE_EQ(shape.step, c.step);
        EXPECT_TRUE(std::isfinite(shape.first.x) && std::isfinite(shape.first.y));
    }
}

TEST(CardFanTest, LaterRowsStartAtTheSameEdgeLowerAndInFront) {
    const FanShape shape = fanShape(13, kCard, playedCards());
    const FanSpot first = fanSpot(shape, 0), lastOfRow = fanSpot(shape, 6), second = fanSpot(shape, 7);
    EXPECT_DOUBLE_EQ(second.centre.x, first.centre.x);
    EXPECT_DOUBLE_EQ(first.centre.y - second.centre.y, 35);
    EXPECT_EQ(second.row, 1);
    EXPECT_EQ(second.column, 0);
    EXPECT_GT(second.zOrder, lastOfRow.zOrder);
    EXPECT_GT(lastOfRow.zOrder, first.zOrder);
    // The block of full rows is centred on the origin.
    EXPECT_DOUBLE_EQ(first.centre.x - kCard.width / 2 + (lastOfRow.centre.x + kCard.width / 2), 0);
    EXPECT_DOUBLE_EQ(first.centre.y + kCard.height / 2 + (second.centre.y - kCard.height / 2), 0);
}

TEST(CardFanTest, TheAnchorPointOfTheBlockLiesOnTheOrigin) {
    struct Case {
        Vec2 anchor;
        Vec2 firstCentre;
    };
    // Three cards at a step of 60 make a block 220 wide and 140 high.
    const Case cases[] = {
        {{0.5, 0}, {-60, 70}},
        {{0, 0.5}, {50, 0}},
        {{1, 0.5}, {-170, 0}},
        {{0.5, 1}, {-60, -70}},
    };
    for (const auto& c : cases) {
        const FanShape shape = fanShape(3, kCard, playedCards(c.anchor));
        EXPECT_EQ(fanSpot(shape, 0).centre, c.firstCentre);
    }
    EXPECT_EQ(fanSpot(fanShape(1, kCard, playedCards({0.5, 0})), 0).centre, (Vec2{0, 70}));
}

TEST(CardFanTest, ACrowdedRowOpensAroundTheTappedCard) {
    const FanSettings hand{.maxWidth = 400, .minStep = 20, .maxStep = 60, .openedStep = 60, .rowGap = 50};
    const auto opened = openRowAround(4, 10, kCard, hand);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->opened, (std::vector{4, 5, 6}));
    ASSERT_EQ(opened->xs.size(), 10u);
    EXPECT_DOUBLE_EQ(opened->xs[0].second, -150);
    const auto stepAfter = [&](int index) { return opened->xs[index + 1].second - opened->xs[index].second; };
    for (int index : {4, 5, 6})
        EXPECT_DOUBLE_EQ(stepAfter(index), 60);
    for (int index : {0, 3, 7, 8})
        EXPECT_DOUBLE_EQ(stepAfter(index), 20); // the others share (400 - 100 - 180) / 6

    // The last card of a row is never opened: the cards before the tapped one make up the three.
    EXPECT_EQ(openRowAround(9, 10, kCard, hand)->opened, (std::vector{8, 7, 6}));
    EXPECT_EQ(fanShape(10, kCard, hand).rows, 1);
    // A row with room enough stays as it is.
    EXPECT_FALSE(openRowAround(1, 3, kCard, hand));
}

TEST(CardFanTest, ASmallCrowdedRowWithOneCardLeftOverStaysFinite) {
    const FanSettings narrow{.maxWidth = 200, .minStep = 20, .maxStep = 60, .openedStep = 60};
    const auto opened = openRowAround(0, 4, kCard, narrow);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->opened, (std::vector{0, 1, 2}));
    for (const auto& [index, x] : opened->xs)
        EXPECT_TRUE(std::isfinite(x)) << index;
}

TEST(CardFanTest, TheHitCardIsTheOneInFrontThatMayBeHit) {
    const std::vector<CardTarget> cards{
        {{0, 0, 100, 140}}, {{30, 0, 100, 140}}, {{60, 0, 100, 140}, false}, {{200, 0, 100, 140}}};
    EXPECT_EQ(hitCard(cards, {10, 10}), 0);
    EXPECT_EQ(hitCard(cards, {80, 10}), 1); // the third lies in front but takes no touch
    EXPECT_EQ(hitCard(cards, {250, 10}), 3);
    EXPECT_EQ(hitCard(cards, {180, 10}), std::nullopt);
    EXPECT_EQ(hitCard({}, {0, 0}), std::nullopt);
}

} // namespace

} // namespace veruvu::vaz
