/*
 * Checks mahjong tiles from the arithmetic of rows up to a whole hand with melds. The first test
 * calls the layout functions directly; the others run a driver and load frames from a
 * configuration. Rows report a selected tile and a confirmed tile through two separate events, and
 * the tests compare the full list of indexes each event delivered, so a repeated or stray event
 * fails them.
 */
#include "engine/widget/Widgets.h"
#include "support/Driver.h"
#include "vaz/core/ui/mjui/MjHandView.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {

namespace {

using namespace MjCardDef;

constexpr std::string_view kTiles = "vaz/mjui/mjcard.cfg";

TEST(MjLayoutTest, RowsWrapAndTurnWithTheirSide) {
    const Size physical{40, 60}, sprite{40, 68};
    const TileRowSettings row{.perLine = 14, .horizontalSpace = 2, .verticalSpace = 4};
    struct Case {
        Dir side;
        int index;
        Vec2 centre;
        int zOrder;
    };
    // Half the sprite places the first tile, and the physical size plus the gap gives the pitch.
    // For BOTTOM, tile 1 lies at 20 + 40 + 2 = 62, and tile 14 opens the second line at 34 - (60 +
    // 4) = -30. RIGHT runs upwards, TOP to the left and LEFT downwards, and the drawing order
    // follows so that nearer tiles cover farther ones.
    const Case cases[] = {
        {BOTTOM, 0, {20, 34}, 0},  {BOTTOM, 1, {62, 34}, 0}, {BOTTOM, 14, {20, -30}, 1},
        {RIGHT, 1, {-20, 76}, -1}, {RIGHT, 14, {44, 34}, 0}, {TOP, 1, {-62, -34}, 0},
        {TOP, 14, {-20, 30}, -1},  {LEFT, 1, {20, -76}, 1},  {LEFT, 14, {-44, -34}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("side {} tile {}", static_cast<int>(c.side), c.index));
        const auto spot = tileRowSpot(c.side, c.index, physical, sprite, row);
        EXPECT_EQ(spot.centre, c.centre);
        EXPECT_EQ(spot.zOrder, c.zOrder);
    }
    // The width stops growing at a full line: 15 tiles measure the same 586 as 14. An empty row is
    // 0 wide, not minus one gap.
    EXPECT_DOUBLE_EQ(tileRowWidth(15, 40, row), 14 * 42 - 2);
    EXPECT_DOUBLE_EQ(tileRowWidth(3, 40, row), 3 * 42 - 2);
    EXPECT_DOUBLE_EQ(tileRowWidth(0, 40, row), 0);
    // The middle meld is centred at 40 + 2 + 30 = 72, the last at 40 + 2 + 60 + 2 + 20 = 124.
    EXPECT_EQ(meldCentres({40, 60, 40}, 2), (std::vector<double>{20, 72, 124}));
}

class MjTilesTest : public ::testing::Test {
protected:
    testing::Driver driver;
};

TEST_F(MjTilesTest, TheConfigurationNamesFramesAndRefusesWhatItLacks) {
    MjResConfig config;
    EXPECT_TRUE(config.loadConfig(kTiles));
    EXPECT_EQ(config.getBgFrameName(RIGHT, BACK, FALL_VER, false),
              "vaz/mjui/mjcard/mjcard_1_back_fall_v.png");
    // With the last argument true the name carries 00 instead of a side number, here even for
    // LEFT.
    EXPECT_EQ(config.getBgFrameName(LEFT, FRONT, STAND_VER, true),
              "vaz/mjui/mjcard/mjcard_00_front_stand_v.png");
    EXPECT_EQ(config.getCardFrameName(0x25), "vaz/mjui/mjcard/mjcard_face_25.png");
    EXPECT_GT(config.getPhysicalSize(BOTTOM, STAND_VER, true).width,
              config.getPhysicalSize(BOTTOM, STAND_VER, false).width);

    // True only if the call throws a runtime_error whose text contains the given words. A call
    // that returns normally gives false, and another kind of exception leaves the helper.
    const auto fails = [](auto call, std::string_view text) {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return std::string_view(error.what()).find(text) != std::string_view::npos;
        }
        return false;
    };
    EXPECT_TRUE(fails([] { MjResConfig().loadConfig(std::nullopt); }, "file name is nil"));
    EXPECT_TRUE(fails([] { MjResConfig().loadConfig("vaz/mjui/none.cfg"); }, "cannot find png file"));
    EXPECT_TRUE(fails([&] { config.getBgFrameName(BOTTOM, Face(7), FALL_VER, false); }, "by tag"));
    EXPECT_TRUE(fails([&] { config.getCardFrameName(MjCard::MJCARD_VALUE_NULL); }, "card frame name"));
}

TEST_F(MjTilesTest, ATileTakesANewSide) {
    auto row = MjGameCards::createWithData(kTiles, BOTTOM, FRONT, FALL_VER, false);
    row->setCards({0x11, 0x12});
    // Copied before the turn, since setDir changes the size of the tiles.
    const Size bottomSize = row->getCardSpxByIndex(1)->size();
    row->setDir(RIGHT);
    const auto& tile = *row->getCardSpxByIndex(2);
    EXPECT_EQ(tile.getDir(), RIGHT);
    EXPECT_EQ(tile.texturePath(), "vaz/mjui/mjcard/mjcard_1_front_fall_v.png");
    // Width and height change places, but 8 units of the height stay upright: a tile of 40 by 68
    // would become 60 by 48.
    EXPECT_EQ(tile.size(), (Size{bottomSize.height - 8, bottomSize.width + 8}));
    EXPECT_DOUBLE_EQ(tile.faceSprite().rotation(), -90);
    EXPECT_GT(tile.position().y, row->getCardSpxByIndex(1)->position().y); // the row now runs upwards
}

TEST_F(MjTilesTest, TapsSelectAndConfirmAndADragUpConfirms) {
    auto& layer = addToScene<Layer>();
    auto row = MjGameCards::createWithData(kTiles, BOTTOM, FRONT, STAND_VER, true);
    row->setCards({0x11, 0x12, 0x13, 0x14, 0x15});
    row->setPosition({300, 100});
    row->setTouchUseable(true);
    std::vector<int> selected, confirmed;
    row->addSellectEvent([&](int index) { selected.push_back(index); });
    row->addConfirmEvent([&](int index) { confirmed.push_back(index); });
    layer.addChild(row);
    driver.settle();
    // Looks the tile up at every call, because a raised tile lies 50 higher than at rest.
    const auto at = [&](int index) { return row->getCardSpxByIndex(index)->worldBox().centre(); };
    const double restingY = row->getCardSpxByIndex(3)->position().y;

    driver.tapAt(at(3));
    EXPECT_DOUBLE_EQ(row->getCardSpxByIndex(3)->position().y, restingY + 50);
    driver.tapAt(at(3));
    EXPECT_DOUBLE_EQ(row->getCardSpxByIndex(3)->position().y, restingY);
    driver.tapAt(at(3));
    driver.tapAt({1000, 600}); // beside the tiles: clears
    // The second tap on tile 3 confirms it and sends no selection. The third tap selects it again,
    // and the tap beside the tiles reports INVALIDINDEX.
    EXPECT_EQ(selected, (std::vector<int>{3, 3, MjGameCards::INVALIDINDEX}));
    EXPECT_EQ(confirmed, (std::vector{3}));

    driver.drag(at(2), at(2) + Vec2{0, 300});
    EXPECT_EQ(confirmed, (std::vector{3, 2}));
    // Lifted above the judge height, then let go low in the row: the choice is dropped.
    auto& input = theDirector->input();
    // Taken once while the tile rests, so the later moves are measured from a fixed point and not
    // from the lifted tile.
    const Vec2 start = at(4);
    input.touchBegan(start);
    input.touchMoved(start + Vec2{0, 150});
    driver.wait(0.1);
    EXPECT_EQ(row->sellected(), 4);
    input.touchMoved({start.x, 120});
    input.touchEnded({start.x, 120});
    driver.settle();
    EXPECT_EQ(confirmed.size(), 2u);
    EXPECT_FALSE(row->sellected());
    EXPECT_DOUBLE_EQ(row->getCardSpxByIndex(4)->position().y, restingY);
}

TEST_F(MjTilesTest, ThePointerRaisesTheTileItCrossesAndTheButtonsReleaseConfirmsIt) {
    auto& layer = addToScene<Layer>();
    auto row = MjGameCards::createWithData(kTiles, BOTTOM, FRONT, STAND_VER, true);
    row->setCards({0x11, 0x12, 0x13, 0x14, 0x15});
    row->setPosition({300, 100});
    std::vector<int> selected, confirmed;
    row->addSellectEvent([&](int index) { selected.push_back(index); });
    row->addConfirmEvent([&](int index) { confirmed.push_back(index); });
    layer.addChild(row);
    driver.settle();
    const auto at = [&](int index) { return row->getCardSpxByIndex(index)->worldBox().centre(); };
    auto& input = theDirector->input();

    input.hover(at(2)); // the mouse starts switched off
    EXPECT_TRUE(selected.empty());
    row->setMouseUseable(true);
    input.hover(at(2));
    // Moving within the raised tile sends no second selection, so 2 appears once in the list
    // below.
    input.hover(at(2) + Vec2{1, 0}); // still over the raised tile
    input.hover(at(4));
    input.hover(Vec2{1000, 600}); // off the tiles
    input.hover(at(5));
    input.touchBegan(at(5));
    input.touchEnded(at(5));
    EXPECT_EQ(selected, (std::vector<int>{2, 4, MjGameCards::INVALIDINDEX, 5}));
    EXPECT_EQ(confirmed, (std::vector{5}));
    // Confirming also clears the choice, which is why the next press and release has nothing to
    // confirm.
    EXPECT_FALSE(row->sellected());

    input.touchBegan({1000, 600});
    input.touchEnded({1000, 600}); // nothing raised: nothing to confirm
    EXPECT_EQ(confirmed.size(), 1u);
}

// A kong of a card that already lies as a pung grows that meld; a kong without a pung is added as
// a new one.
TEST_F(MjTilesTest, AKongReplacesThePungInPlaceAndAConcealedKongIsLaidOut) {
    auto hand = MjHandView::create(BOTTOM);
    hand->addCardViewChi(kTiles, false, 0x23);
    auto& pung = hand->addCardViewPeng(kTiles, false, 0x45, 2, PENG_HOR);
    auto& row = hand->addCardViewHand(kTiles, FRONT, STAND_VER, {0x11, 0x12}, true);
    const double rowBefore = row.position().x;

    hand->addCardViewGang(kTiles, false, 0x45, 1, GANG_NORMAL);
    ASSERT_EQ(hand->melds().size(), 2u);
    EXPECT_EQ(hand->melds()[1].type, MINGGANG);
    // The same view object is kept, so the reference taken when the pung was added remains good.
    EXPECT_EQ(hand->melds()[1].view.get(), &pung);
    EXPECT_EQ(pung.getCardsCnt(), 4);
    // The fourth tile widens the meld, and the hand's row moves right to make room.
    EXPECT_GT(row.position().x, rowBefore);

    hand->addCardViewGang(kTiles, false, 0x19, MjFallCards::kConcealed, GANG_HOR2);
    const auto& concealed = *hand->melds()[2].view;
    EXPECT_EQ(hand->melds()[2].type, ANGANG);
    EXPECT_GT(concealed.getCardsWidth(), 0);
    int shown = 0;
    // Adds up the comparisons as 0 or 1; a concealed kong shows one of its four tiles.
    for (int index = 1; index <= 4; ++index)
        shown += concealed.getCardSpxByIndex(index)->getFace() == FRONT;
    EXPECT_EQ(shown, 1);
}

} // namespace

} // namespace veruvu::vaz
