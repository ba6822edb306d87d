/*
 * Plays touches on a hand of ten cards and checks which cards rise, which turn grey and what the
 * shoot callback is told. The fixture lays the view over a button as large as the screen, so the
 * button's count shows whether the view kept a touch or let it pass. Tests name cards by an index
 * counted from 1 and take touch points from a card's own box, so the points follow the layout.
 */
#include "vaz/core/ui/poker/CardView.h"

#include "engine/widget/Widgets.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {

namespace {

using testing::Driver;

constexpr std::string_view kHandSheet = "vaz/cards/card-29901.png";
constexpr double kRaise = 30;

/// A hand of ten cards as the table sets it up, over a button that counts the touches that reach it.
class CardViewTest : public ::testing::Test {
protected:
    CardViewTest() {
        auto& layer = addToScene<Layer>();
        auto& beneath = layer.add<Button>();
        beneath.setName("beneath_btn");
        beneath.setSize(theDirector->screenSize());
        beneath.setAnchor({0, 0});
        beneath.onTap([this] { ++tapsBeneath; });

        view = CardView::createWithFile(kHandSheet);
        view->setMaxViewWidth(theDirector->screenSize().width - 160);
        view->setMinOffsetX(30);
        view->setOffsetY(50);
        view->setShootAltitude(kRaise);
        view->setAnchor({0.5, 0});
        view->setPosition({theDirector->screenSize().width / 2, 20});
        view->setCards(std::vector<CardCode>{0x45, 0x33, 0x22, 0x11, 0x4d, 0x3c, 0x1b, 0x2a, 0x36, 0x14});
        view->setCardShootCallBack([this](bool all) { calls.push_back(all); });
        // Added after the button, so the view lies in front of it and is asked about a touch
        // first.
        layer.addChild(view);
        driver.settle();
    }

    // The index counts from 1 and the pointer is dereferenced unchecked, so it must name a card
    // that exists.
    CardSprite& card(int index) const { return *view->getCardSpxByIndex(index); }
    /// On the visible strip of a card, left of the next card.
    Vec2 pointOn(int index) const { return card(index).worldBox().centre() - Vec2{40, 0}; }
    bool raised(int index) const { return card(index).getShooted(); }

    // Declared first, so it exists before the constructor body uses the director and is destroyed
    // after the view.
    Driver driver;
    std::shared_ptr<CardView> view;
    std::vector<bool> calls;
    int tapsBeneath = 0;
};

TEST_F(CardViewTest, ATapRaisesACardAndASecondTapLowersIt) {
    const double restingY = card(3).position().y;
    driver.tapAt(pointOn(3));
    EXPECT_TRUE(raised(3));
    EXPECT_DOUBLE_EQ(card(3).position().y, restingY + kRaise);
    // Picks pair indexes with codes: card 3 is the third code dealt, 0x22.
    EXPECT_EQ(view->getShootedCardsIndex(), (CardPicks{{3}, {0x22}}));

    // Still on the card: 30 above its centre, while half its height is 90.
    driver.tapAt(pointOn(3) + Vec2{0, kRaise});
    EXPECT_FALSE(raised(3));
    EXPECT_DOUBLE_EQ(card(3).position().y, restingY);
    // A touch that toggles cards reports false; true comes when a touch beside them lowers the
    // hand.
    EXPECT_EQ(calls, (std::vector{false, false}));
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(CardViewTest, ASweepGreysItsRangeThenTogglesEveryCardInIt) {
    driver.tapAt(pointOn(5));
    auto& input = theDirector->input();
    input.touchBegan(pointOn(3));
    for (int index : {4, 5, 6, 7})
        input.touchMoved(pointOn(index));
    // The finger is still down, so the range is grey but nothing has been toggled yet.
    driver.wait(0.1);
    for (int index = 1; index <= 10; ++index)
        EXPECT_EQ(card(index).isSellected(), index >= 3 && index <= 7) << index;

    input.touchEnded(pointOn(7));
    driver.settle();
    for (int index = 1; index <= 10; ++index) {
        EXPECT_FALSE(card(index).isSellected());
        // Card 5 was already up, so the sweep from 3 to 7 lowers it and raises the other four.
        EXPECT_EQ(raised(index), index >= 3 && index <= 7 && index != 5) << index;
    }
    EXPECT_EQ(view->getCurrentShootedIndex(), (CardPicks{{3, 4, 6, 7}, {0x22, 0x11, 0x3c, 0x1b}}));

    // Swept the other way, the same cards come in the direction of the touch.
    driver.drag(pointOn(8), pointOn(6));
    // Cards 7 and 6 were up and go down, so the last touch raised card 8 alone.
    EXPECT_EQ(view->getCurrentShootedIndex().indexes, (std::vector{8}));
}

// The range runs from the card where the touch began to the one where it ended, even when no move
// was reported between them.
TEST_F(CardViewTest, AReleaseOnAnotherCardWithoutAMoveTogglesUpToThatCard) {
    auto& input = theDirector->input();
    input.touchBegan(pointOn(2));
    input.touchEnded(pointOn(5));
    driver.settle();
    EXPECT_EQ(view->getShootedCardsIndex().indexes, (std::vector{2, 3, 4, 5}));
    EXPECT_EQ(view->getCurrentShootedIndex().indexes, (std::vector{2, 3, 4, 5}));
}

// The release 400 above card 4 cancels the sweep: the grey goes and the callback stays silent.
TEST_F(CardViewTest, ASweepEndingBesideTheCardsTogglesNothing) {
    driver.drag(pointOn(2), pointOn(4) + Vec2{0, 400});
    for (int index = 1; index <= 10; ++index)
        EXPECT_FALSE(raised(index) || card(index).isSellected()) << index;
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(view->getCurrentShootedIndex().indexes.empty());
}

TEST_F(CardViewTest, ATouchBesideTheCardsLowersThemAllAndGoesOnBeneath) {
    driver.drag(pointOn(2), pointOn(6));
    ASSERT_EQ(view->getShootedCardsIndex().indexes.size(), 5u);
    driver.tapAt({60, 600});
    EXPECT_TRUE(view->getShootedCardsIndex().indexes.empty());
    EXPECT_EQ(calls.back(), true);
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(CardViewTest, WithTouchesOffNothingChanges) {
    view->setTouchEnabled(false);
    driver.tapAt(pointOn(4));
    EXPECT_FALSE(raised(4));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(CardViewTest, NewCardsForgetTheLastTouch) {
    driver.drag(pointOn(2), pointOn(4));
    view->setCards(std::vector<CardCode>{0x21, 0x31});
    EXPECT_TRUE(view->getCurrentShootedIndex().indexes.empty());
    EXPECT_TRUE(view->getShootedCardsIndex().indexes.empty());

    view->setCards(std::vector<CardCode>{});
    EXPECT_EQ(view->getViewSize(), (Size{}));
    EXPECT_EQ(view->getCardsCount(), 0);
}

TEST_F(CardViewTest, AllCardsRiseButThoseThatCannotBeChosen) {
    card(2).setCanSellect(false);
    view->setAllShooted(true);
    driver.settle();
    EXPECT_EQ(view->getShootedCardsIndex().indexes, (std::vector{1, 3, 4, 5, 6, 7, 8, 9, 10}));
    // A card that takes no touch lets the one behind it answer.
    driver.tapAt(pointOn(2) + Vec2{0, kRaise});
    // The point is 26 into card 2, so 60 + 26 = 86 into card 1, which is 132 wide and therefore
    // takes the tap and goes down.
    EXPECT_FALSE(raised(1));
}

TEST_F(CardViewTest, TheViewSizeSpansTheRestingPoints) {
    const Size card = view->getCardSpxByIndex(1)->getCardSize();
    EXPECT_EQ(card, (Size{132, 180}));
    // Nine steps of 60 and one whole card: 540 + 132 = 672.
    EXPECT_DOUBLE_EQ(view->getViewSize().width, 9 * 60 + card.width);
    EXPECT_DOUBLE_EQ(view->getViewSize().height, card.height);
}

} // namespace

} // namespace veruvu::vaz
