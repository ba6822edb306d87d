#include "gallery/VazPages.h"

#include "engine/widget/Widgets.h"
#include "vaz/core/ui/mjui/MjHandView.h"
#include "vaz/core/ui/poker/CardView.h"

namespace veruvu::gallery {

namespace {

using vaz::CardCode;
using vaz::CardView;

constexpr std::string_view kNormalSheet = "vaz/cards/card-29901.png";
constexpr std::string_view kMidSheet = "vaz/cards/card-29902.png";
constexpr std::string_view kSmallSheet = "vaz/cards/card-29904.png";

/// The felt of the card table, with a caption at the top.
Layer& addFelt(std::string_view caption) {
    auto& felt = addToScene<Layer>();
    felt.loadLayout("ui/showcase/vaz_felt").find<Label>("felt_caption").setText(caption);
    return felt;
}

std::shared_ptr<CardView> playedCards(std::string_view sheet, Vec2 anchor, std::vector<CardCode> cards) {
    auto view = CardView::createWithFile(sheet);
    view->setMaxViewWidth(320);
    view->setMinOffsetX(20);
    view->setOffsetY(35);
    view->setAnchor(anchor);
    view->setTouchEnabled(false);
    view->setCards(cards);
    return view;
}

/// The own hand as the table sets it up, with two cards tapped up and a run swept up.
void openHand(testing::Driver& driver) {
    auto& felt = addFelt("");
    const Size screen = theDirector->screenSize();
    auto hand = CardView::createWithFile(kNormalSheet);
    hand->setName("hand_cards");
    hand->setMaxViewWidth(screen.width - 160);
    hand->setMinOffsetX(30);
    hand->setMaxOffsetX(60);
    hand->setOffsetY(50);
    hand->setShootAltitude(30);
    hand->setAnchor({0.5, 0});
    hand->setPosition({screen.width / 2, 16});
    // Thirteen cards of a four-seat deal, high to low as the table sends them; none of them lies played.
    hand->setCards(
        std::vector<CardCode>{0x45, 0x35, 0x33, 0x22, 0x11, 0x4d, 0x3c, 0x4c, 0x2a, 0x39, 0x38, 0x16, 0x14});
    felt.addChild(hand);
    felt.addChild(playedCards(kMidSheet, {0, 0.5}, {0x27, 0x18, 0x49}))
        .setPosition({250, screen.height / 2 + 60});
    felt.addChild(playedCards(kMidSheet, {1, 0.5}, {0x3a, 0x1a}))
        .setPosition({screen.width - 250, screen.height / 2 + 60});
    felt.addChild(playedCards(kMidSheet, {0.5, 1}, {0x4b, 0x3b, 0x2b, 0x1b}))
        .setPosition({screen.width / 2, screen.height - 140});
    driver.settle();
    const auto centreOf = [&](int index) { return hand->getCardSpxByIndex(index)->worldBox().centre(); };
    driver.tapAt(centreOf(2) - Vec2{20, 0});
    driver.drag(centreOf(6) - Vec2{20, 0}, centreOf(8) - Vec2{20, 0});
    driver.settle();
}

/// Backs and faces side by side in the three sizes, and a crowded hand of two rows.
void openBacks(testing::Driver& driver) {
    auto& felt = addFelt("牌背与三种尺寸");
    const Size screen = theDirector->screenSize();
    const std::vector<CardCode> backs(6, vaz::CardDef::CARD_NULL);
    felt.addChild(playedCards(kNormalSheet, {0.5, 0.5}, backs)).setPosition({screen.width / 2 - 380, 520});
    felt.addChild(playedCards(kMidSheet, {0.5, 0.5}, backs)).setPosition({screen.width / 2, 520});
    felt.addChild(playedCards(kSmallSheet, {0.5, 0.5}, backs)).setPosition({screen.width / 2 + 380, 520});
    std::vector<CardCode> faces;
    for (CardCode suit : {0x10, 0x20, 0x30, 0x40})
        for (int face = 1; face <= 13; face += 3)
            faces.push_back(static_cast<CardCode>(suit | face));
    // The fives rank highest; the black five names the game.
    faces.push_back(0x35);
    faces.push_back(0x45);
    felt.addChild(playedCards(kMidSheet, {0.5, 0.5}, faces)).setPosition({screen.width / 2 - 220, 230});
    felt.addChild(playedCards(kSmallSheet, {0.5, 0.5}, faces)).setPosition({screen.width / 2 + 240, 230});
    driver.settle();
}

/// Every side of the table with melds and a row of tiles: the own hand at the bottom with a new tile and a
/// chosen one, the others lying open or standing with their backs to the player.
void openTiles(testing::Driver& driver) {
    using namespace vaz::MjCardDef;
    constexpr std::string_view kTiles = "vaz/mjui/mjcard.cfg";
    auto& felt = addFelt("");
    const Size screen = theDirector->screenSize();

    auto& bottom = felt.addChild(vaz::MjHandView::create(BOTTOM));
    bottom.setPosition({70, 40});
    bottom.addCardViewChi(kTiles, false, 0x23);
    bottom.addCardViewPeng(kTiles, false, 0x45, 2, PENG_HOR);
    bottom.addCardViewGang(kTiles, false, 0x19, -1, GANG_DOUBLE1);
    auto& own = bottom.addCardViewHand(kTiles, FRONT, STAND_VER,
                                       {0x11, 0x12, 0x13, 0x27, 0x28, 0x29, 0x34, 0x34, 0x41, 0x47}, true);
    own.addOneCard(0x56, FRONT, STAND_VER, true);
    own.sellectCard(4);

    auto& top = felt.addChild(vaz::MjHandView::create(TOP));
    top.setPosition({screen.width - 330, screen.height - 150});
    top.addCardViewGang(kTiles, false, 0x31, 2, GANG_HOR2);
    top.addCardViewHand(kTiles, BACK, STAND_VER, std::vector<vaz::MjCode>(10, 0x11), false);

    auto& right = felt.addChild(vaz::MjHandView::create(RIGHT));
    right.setPosition({screen.width - 140, 200});
    right.addCardViewPeng(kTiles, false, 0x46, 1, PENG_NORMAL);
    right.addCardViewHand(kTiles, FRONT, FALL_VER, {0x21, 0x22, 0x23, 0x37, 0x38, 0x44}, false);

    auto& left = felt.addChild(vaz::MjHandView::create(LEFT));
    left.setPosition({140, screen.height - 210});
    left.addCardViewGang(kTiles, false, 0x15, 3, GANG_DOUBLE2);
    left.addCardViewHand(kTiles, FRONT, FALL_VER, {0x16, 0x17, 0x18, 0x42, 0x43, 0x52}, false);
    driver.settle();
}

} // namespace

void addVazPages(std::vector<Page>& pages) {
    pages.push_back({"vaz/hand_cards", openHand});
    pages.push_back({"vaz/card_backs", openBacks});
    pages.push_back({"vaz/tiles", openTiles});
}

} // namespace veruvu::gallery
