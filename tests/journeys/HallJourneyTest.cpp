/*
 * Plays through the hall as a guest and checks what is shown, where it lies and how it moves. Each
 * test makes its own Driver, enters the hall by one of the login helpers, and then alternates
 * input with waiting in virtual time before it looks at the screen. Some tests compare the screen
 * with the ledger, the plaza's data or the game tree; others compare boxes in world coordinates at
 * several window widths. Tests that look into the middle of an animation send the touch themselves
 * and wait a measured time, since settling would carry them past it.
 */
#include "engine/graphics/Textures.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/ui/lobby/HallScene.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "journeys/HallPlay.h"
#include "support/Login.h"
#include "support/PlayerLedger.h"
#include "vaz/share/GameShare.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

// The game's own id, which the plaza's lookup and the data of a tree node use. The card's name
// carries the id of the tree node instead, so the two are not interchangeable.
constexpr int kBlackFiveGameId = vaz::GameShare::GAME_ID;

/// A first start: the agreement opens at the first login, and the guest logs in once it is agreed.
void logInAsNewGuest(Driver& driver) {
    driver.settle();
    driver.tap("guest_login_btn").settle(1);
    // A failed ASSERT leaves just this helper, and the caller goes on with its next line.
    ASSERT_TRUE(driver.isShown("AgreementLayer"));
    driver.tap("confirm_btn").settle();
    // The first tap led to the agreement and not into the hall, so the login is asked for again.
    driver.tap("guest_login_btn").settle(1);
    ASSERT_TRUE(driver.showsText(ClientString::STRING_FIRST_GUEST_LOGIN_TIP));
    driver.tap("msgbox_ok_btn").wait(2).settle();
}

/// A new guest of a first start, in the main hall with nothing in front of it.
void enterHallAsNewGuest(Driver& driver) {
    logInAsNewGuest(driver);
    testing::closeHallWelcomes(driver);
    ASSERT_TRUE(driver.isShown("hall_scene"));
    ASSERT_TRUE(driver.isShown(kBlackFive)) << driver.tree();
}

// The text is the shortened form of the wealth, so it is compared with what wealthConvertion makes
// of an amount, not with the amount itself.
std::string shownWealth(const Driver& driver) {
    return driver.textOf("wealth_atlas");
}

TEST(HallJourney, ANewGuestPlaysAHandInTheMiddleRoomAndComesBackToTheRoomListWithTheNewWealth) {
    Driver driver;
    enterHallAsNewGuest(driver);
    // The ledger is the measure here: the player's data and the label are both checked against it
    // after the hand.
    const Amount before = ledgerBalance(driver, local::Purse::Wealth);
    EXPECT_EQ(shownWealth(driver), wealthConvertion(before).text);

    playAHandInTheMiddleRoom(driver);
    const Amount after = ledgerBalance(driver, local::Purse::Wealth);
    // Compares the shortened forms, because a change too small to alter them could not be seen on
    // the label checked below.
    EXPECT_NE(wealthConvertion(after), wealthConvertion(before)) << "the hand was settled";
    EXPECT_EQ(theMyself->GetWealth(), after);
    EXPECT_EQ(shownWealth(driver), wealthConvertion(after).text);
    driver.checkScreen();
    driver.checkLog();
}

TEST(HallJourney, FastStartSeatsThePlayerAtATableAndLeavingComesBackToTheRoomList) {
    Driver driver;
    enterHallAsNewGuest(driver);
    driver.tap(kBlackFive).wait(1).settle();
    driver.tap("fast_start_btn").wait(1).settle();
    driver.waitFor("button_ready", 10);
    EXPECT_FALSE(driver.isShown("RoomScene"));
    // Leaving waits for the room list, although the player got to the table without picking a room
    // from it.
    leaveTable(driver);
    EXPECT_TRUE(driver.isShown(kMiddleRoom));
    driver.checkScreen();
    driver.checkLog();
}

TEST(HallJourney, ACategoryOpensBelowTheHallAndBackReturnsToTheTopWithoutItsBackButton) {
    Driver driver;
    enterHallAsNewGuest(driver);
    // This is the state that each way back to the top has to restore: no back button, and the head
    // info in view.
    EXPECT_FALSE(driver.isShown("back_btn"));
    driver.tap("game_node_40").wait(1).settle();
    EXPECT_TRUE(driver.isShown("game_node_41")) << "the category's own games";
    EXPECT_FALSE(driver.isShown(kBlackFive));
    EXPECT_FALSE(driver.isShown("head_info_node"));
    driver.tap("back_btn").wait(1).settle();
    EXPECT_TRUE(driver.isShown(kBlackFive));
    EXPECT_TRUE(driver.isShown("head_info_node"));
    EXPECT_FALSE(driver.isShown("back_btn"));

    // The room list of a top-level game goes back to the top level too, by its button or the back key.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        driver.tap(kBlackFive).wait(1).settle();
        ASSERT_TRUE(driver.isShown("RoomScene"));
        if (byKey)
            driver.back();
        else
            driver.tap("back_btn");
        driver.wait(1).settle();
        EXPECT_FALSE(driver.isShown("RoomScene"));
        EXPECT_TRUE(driver.isShown(kBlackFive));
        EXPECT_TRUE(driver.isShown("head_info_node"));
        EXPECT_FALSE(driver.isShown("back_btn"));
    }
    driver.checkLog();
}

TEST(HallJourney, TheCardsFadeAwayWhileTheBarsSlideOutWhicheverCardLeavesThePage) {
    Driver driver;
    enterHall(driver);
    // A category, the match category and a game with a room list.
    for (const std::string_view card :
         {std::string_view("game_node_40"), std::string_view("game_node_20"), kBlackFive}) {
        SCOPED_TRACE(card);
        const Vec2 at = driver.shown(card).worldBox().centre();
        // Sending the press and release one frame apart leaves the clock to the test, which has to
        // stop inside the slide.
        theDirector->input().touchBegan(at);
        driver.wait(Driver::kFrameSeconds);
        theDirector->input().touchEnded(at);
        // Halfway through the slide the fade must be under way: an opacity of 0 would mean that
        // the cards vanished at once, and 100 that they had not begun to fade.
        driver.wait(HallScene::kSlideSeconds / 2);
        const auto* cards = theDirector->runningScene().seek("game_list_panel");
        ASSERT_NE(cards, nullptr);
        EXPECT_TRUE(cards->isVisible()) << "the cards went at once";
        EXPECT_GT(cards->opacity(), 0);
        EXPECT_LT(cards->opacity(), 100);
        // Lets the page finish opening, then goes back, so that the next card is also tapped from
        // the top level.
        driver.wait(1).settle().tap("back_btn").wait(1).settle();
        ASSERT_TRUE(driver.isShown(kBlackFive));
    }
    driver.checkLog();
}

TEST(HallJourney, AfterTheWindowChangesShapeTheSlidingPanelsComeToRestInsideIt) {
    Driver driver;
    enterHallAsNewGuest(driver);
    // The same hall goes through both widths, so the second change starts from panels already
    // moved for the first. Opening the category and going back makes them slide out and in again
    // at each width.
    for (const double width : {1792.0, 2400.0}) {
        SCOPED_TRACE(width);
        driver.resize({width, kDesignSize.height});
        driver.tap("game_node_40").wait(1).settle();
        driver.checkScreen();
        driver.tap("back_btn").wait(1).settle();
        EXPECT_TRUE(driver.isShown(kBlackFive));
        driver.checkScreen();
    }
}

/// Whether the box lies wholly inside the other.
bool liesIn(const Rect& box, const Rect& room) {
    // The part that both share is as large as the box just when the box lies inside. Less than one
    // unit may be missing, for rounding: a box 200 wide that sticks out by 0.5 shares 199.5 and
    // passes, one that sticks out by 30 shares 170 and fails.
    const Rect common = box.intersected(room);
    return std::abs(common.width - box.width) < 1 && std::abs(common.height - box.height) < 1;
}

/// Turns the wheel over the strip of cards, towards the card, until the card lies wholly in the strip's
/// view; false when it never does.
bool wheelIntoView(Driver& driver, std::string_view card) {
    for (int turn = 0; turn < 12; ++turn) {
        // Both boxes are read anew on each pass, since the wheel has moved the card since the last
        // one.
        const Rect view = driver.shown("game_ScrollView").worldBox();
        const Rect box = driver.shown(card).worldBox();
        if (liesIn(box, view))
            return true;
        // A card whose centre is right of the view's centre needs a negative turn, which moves the
        // strip left; a card on the other side needs a positive one.
        driver.wheel("game_ScrollView", {box.centre().x > view.centre().x ? -120.0 : 120.0, 0});
    }
    return false;
}

TEST(HallJourney, EveryCardCanBeReachedAndNothingCoversItFromFourThirdsToTwentyOneNinths) {
    // The shape that the hall was built in, and the one that the window then takes.
    const std::pair<double, double> shapes[] = {{1024, 1024}, {1364, 1024}, {1364, 1364},
                                                {1820, 1820}, {1024, 1820}, {1820, 1364}};
    for (const auto& [built, shown] : shapes) {
        SCOPED_TRACE(fmt::format("built at {}, shown at {}", built, shown));
        Driver driver({.screen = {built, kDesignSize.height}});
        enterHall(driver);
        // The three equal pairs keep their shape. 1364 to 1024 and 1820 to 1364 narrow a hall that
        // is already built, and 1024 to 1820 widens it.
        driver.resize({shown, kDesignSize.height}).settle();
        const Rect ads = driver.shown("ad_panel").worldBox();
        const Rect screen = Rect::of({shown, kDesignSize.height});
        for (const auto* card : {"game_node_10", "game_node_20", "game_node_40"}) {
            SCOPED_TRACE(card);
            if (!wheelIntoView(driver, card)) {
                // Records the failure without ending the test, so that the other cards and shapes
                // are still tried.
                ADD_FAILURE() << "cannot be brought into view";
                continue;
            }
            const Rect box = driver.shown(card).worldBox();
            EXPECT_TRUE(liesIn(box, screen));
            // Any common width above zero counts as covered.
            EXPECT_LE(box.intersected(ads).width, 0) << "under the ads";
        }
        // The cards stand beside the ads, not across a gap.
        driver.wheel("game_ScrollView", {10000, 0});
        const Rect first = driver.shown("game_node_10").worldBox();
        EXPECT_LE(first.x - ads.right(), 40);
    }
}

TEST(HallJourney, APageMadeAfterTheWindowChangedShapeIsLaidOutForTheWindowOfNow) {
    for (const double width : {1024.0, 1820.0}) {
        SCOPED_TRACE(width);
        Driver driver;
        enterHall(driver);
        // The window changes before the category is opened, so the category's page is made at the
        // new width while the hall's first page was made at the old one.
        driver.resize({width, kDesignSize.height}).settle();
        const Rect screen = Rect::of({width, kDesignSize.height});
        // Uses the driver, width and screen of this pass by reference. Its checks do not stop at a
        // failure, so each card is reported by its own name.
        const auto expectReachable = [&](std::initializer_list<std::string_view> cards) {
            EXPECT_EQ(driver.shown("hall_panel").worldBox().width, width) << "the page spans the window";
            EXPECT_TRUE(liesIn(driver.shown("game_ScrollView").worldBox(), screen));
            for (const auto card : cards) {
                SCOPED_TRACE(card);
                EXPECT_TRUE(wheelIntoView(driver, card));
                EXPECT_TRUE(liesIn(driver.shown(card).worldBox(), screen));
            }
        };
        driver.tap("game_node_40").wait(1).settle();
        expectReachable({"game_node_41", "game_node_42", "game_node_43"});
        driver.tap("back_btn").wait(1).settle();
        expectReachable({"game_node_10", "game_node_20", "game_node_40"});
    }
}

TEST(HallJourney, ADragAlongTheStripBringsTheLastCardIntoViewOnANarrowScreen) {
    Driver driver({.screen = {1024, kDesignSize.height}});
    enterHall(driver);
    const Rect view = driver.shown("game_ScrollView").worldBox();
    // Without this the drag would prove nothing, as the card might have been in view from the
    // start.
    ASSERT_FALSE(liesIn(driver.shown("game_node_40").worldBox(), view));
    // The finger moves left by the whole width of the view, and the strip follows it.
    driver.drag("game_node_10", {-view.width, 0}).settle();
    EXPECT_TRUE(liesIn(driver.shown("game_node_40").worldBox(), view)) << driver.tree();
}

TEST(HallJourney, TheRoomsScrollBelowTheGamesTitleNeverUnderIt) {
    for (const double width : {1024.0, 1364.0, 1820.0}) {
        SCOPED_TRACE(width);
        Driver driver({.screen = {width, kDesignSize.height}});
        enterHall(driver);
        driver.tap(kBlackFive).wait(1).settle();
        ASSERT_TRUE(driver.isShown("RoomScene"));
        const Rect title = driver.shown("title_img").worldBox();
        const Rect rooms = driver.shown("room_scrollView").worldBox();
        // World y grows upwards, so a box's y is its lower edge. With the title's lower edge at
        // 600, rooms that reach up to 600 pass and rooms that reach 601 fail.
        EXPECT_LE(rooms.top(), title.y) << "the title reaches down to " << title.y;
    }
}

TEST(HallJourney, TheBlackFiveGameGoesByItsOwnNameOnItsCard) {
    Driver driver;
    enterHall(driver);
    const auto* app = thePlazaController->getGameAppInfo(kBlackFiveGameId);
    ASSERT_NE(app, nullptr);
    // The name is kept in two places, the game's app info and its node in the game tree, and both
    // have to agree with the game's constant.
    EXPECT_EQ(app->GetAppName(), vaz::GameShare::GAME_CN_NAME);
    const auto* root = theObjectMgr->GetGameTreeRoot();
    ASSERT_NE(root, nullptr);
    for (int index = 0; index < root->GetChildCount(); ++index) {
        if (root->GetChild(index).GetData() == kBlackFiveGameId) {
            EXPECT_EQ(root->GetChild(index).GetName(), vaz::GameShare::GAME_CN_NAME);
        }
    }
}

TEST(HallJourney, ThePrivateTablesAreOfferedOnceByTheHallsOwnButton) {
    Driver driver;
    enterHall(driver);
    ASSERT_TRUE(driver.isShown("gamebox_btn"));
    const auto* root = theObjectMgr->GetGameTreeRoot();
    ASSERT_NE(root, nullptr);
    for (int index = 0; index < root->GetChildCount(); ++index) {
        const auto& node = root->GetChild(index);
        // Such a category would lead to the same private tables as the button, so it may stay in
        // the tree but must have no card.
        if (node.GetType() == ServiceString::GameDefine::GTI_CATEGORY &&
            node.HasOption(ServiceString::GameDefine::GT_NODE_OPT_SHOW_GAMEBOX)) {
            EXPECT_FALSE(driver.isShown(fmt::format("game_node_{}", node.GetId())))
                << "a card does what the hall's own button does";
        }
    }
}

TEST(HallJourney, TheBackKeyInTheHallAsksBeforeTheAppCloses) {
    Driver driver;
    enterHallAsNewGuest(driver);
    driver.back().settle();
    ASSERT_TRUE(driver.isShown("CloseLayer"));
    driver.tap("cancel_btn").settle();
    EXPECT_FALSE(driver.isShown("CloseLayer"));
    EXPECT_FALSE(driver.shell().exitCode) << "cancelling keeps the app open";
    EXPECT_TRUE(driver.isShown(kBlackFive));
    // The question has to come up again after a cancel, and agreeing to it ends the app with exit
    // code 0.
    driver.back().settle();
    driver.tap("ok_btn");
    EXPECT_EQ(driver.shell().exitCode, 0);
}

TEST(HallJourney, WhileTheRoomListFadesInEveryRoomShowsItsOwnPictureAndNothingOfTheExample) {
    Driver driver;
    enterHallAsNewGuest(driver);
    const Vec2 game = driver.shown(kBlackFive).worldBox().centre();
    theDirector->input().touchBegan(game);
    driver.wait(Driver::kFrameSeconds);
    theDirector->input().touchEnded(game);
    // The panels slide for a fifth of a second; then the list fades in for as long.
    driver.wait(0.3);
    const auto example = theTextures->find("images/Room3/room_0.png");
    // An empty picture would make the comparisons below match widgets that have no picture at all.
    ASSERT_TRUE(example);
    int rooms = 0;
    const auto order = theDirector->drawOrder();
    for (const auto& entry : order.entries()) {
        // Climbs from the drawn node to the room button that holds it. The climb ends at null for
        // whatever is drawn outside the rooms, and that is skipped.
        const Node* room = entry.node;
        while (room && !room->name().starts_with("room_btn_"))
            room = room->parent();
        if (!room || entry.isOverlay)
            continue;
        SCOPED_TRACE(room->name());
        EXPECT_LT(entry.tint.a, 255) << "the list is fading in";
        // Counts a room at the entry of the button itself, not again for each child drawn with it.
        if (entry.node == room)
            ++rooms;
        // The example's picture could show in two ways, as a button's background or as the image
        // of a view, so both kinds are looked at.
        const auto* button = dynamic_cast<const Button*>(entry.node);
        const auto* picture = dynamic_cast<const ImageView*>(entry.node);
        EXPECT_FALSE((button && button->background() == example) || (picture && picture->image() == example))
            << Driver::kindOf(*entry.node) << " " << entry.node->name() << " shows the example's picture";
    }
    // With no room drawn, the loop would have checked nothing and still passed.
    EXPECT_GT(rooms, 0);
    driver.checkLog();
}

} // namespace

} // namespace veruvu::testing
