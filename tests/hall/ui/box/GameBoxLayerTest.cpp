/*
 * Drives the dialog for creating or joining a table through taps on named widgets and looks at
 * what reaches the plaza. The fixture puts up a blank scene and offers games before a test calls
 * open, which hands the dialog to the scene and returns a reference to it. Taps then change the
 * dialog, and RecordingPlaza collects the resulting requests in creates and entries. Settling
 * after a tap lets the dialog catch up before a test looks at it.
 */
#include "hall/ui/box/GameBoxLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "support/Driver.h"
#include "support/RecordingPlaza.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// A point at the left edge of the screen, beside the dialog's panel.
constexpr Vec2 kOutsidePanel{8, 384};

class GameBoxLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.showBlankScene();
        plaza.offerGames({242, 336, 340, 347});
    }

    GameBoxLayer& open(int page) {
        auto dialog = GameBoxLayer::createWithData(page);
        // The reference is taken before the move: ownership passes to the scene while the dialog
        // object stays where it is, so the reference holds as long as the scene keeps the dialog.
        auto& shown = *dialog;
        addToRunningScene(std::move(dialog));
        driver.settle();
        return shown;
    }

    void typeKeys(const std::vector<int>& keys) {
        for (int key : keys)
            driver.tap(fmt::format("num_{}_btn", key));
    }

    Driver driver;
    RecordingPlaza plaza;
};

TEST_F(GameBoxLayerTest, TheCardGameIsChosenFirstAndAGameWithoutRulesCannotBeCreated) {
    auto& dialog = open(GameBoxLayer::CreatePage);
    EXPECT_EQ(dialog.selectedGame(), 299);
    driver.tap("create_btn").settle();
    // The size is asserted first, because creates[0] must not be read when no request arrived.
    ASSERT_EQ(plaza.creates.size(), 1u);
    EXPECT_EQ(plaza.creates[0].gameId, 299);
    EXPECT_EQ(plaza.creates[0].options, "ChairCount=5,A23Link=0,BombDouble=0");

    driver.tap("game_item_353").settle();
    EXPECT_EQ(dialog.selectedGame(), 353);
    EXPECT_FALSE(driver.isShown("GameBoxRuleLayer299")) << "the last game's rules are put away";
    EXPECT_TRUE(driver.isShown("no_rule_text"));
    EXPECT_FALSE(driver.shown<Button>("create_btn").isEnabled());
    EXPECT_FALSE(driver.shown<Widget>("game_item_348").isEnabled())
        << "listed after the others, not choosable";
    // This is still the one request from game 299; choosing 353 sent nothing.
    EXPECT_EQ(plaza.creates.size(), 1u);
}

TEST_F(GameBoxLayerTest, ALimitedListChoosesItsFirstGameWhateverWasChosenBefore) {
    auto& dialog = open(GameBoxLayer::CreatePage);
    driver.tap("game_item_242").settle();
    // The limit drops the chosen game 242, so the choice moves to 340. Game 348, which cannot be
    // chosen, stays listed.
    dialog.setGameList({340});
    driver.settle();
    EXPECT_EQ(dialog.selectedGame(), 340);
    EXPECT_FALSE(driver.isShown("game_item_242"));
    EXPECT_TRUE(driver.isShown("game_item_348"));
    EXPECT_TRUE(driver.isShown("GameBoxRuleLayer340"));
    driver.tap("create_btn").settle();
    ASSERT_EQ(plaza.creates.size(), 1u);
    EXPECT_EQ(plaza.creates[0].options, "QingLongTimes=20");
}

TEST_F(GameBoxLayerTest, AGameThatMustBeDownloadedFirstOpensTheProgressInsteadOfATable) {
    plaza.extraApps[340] = {.gameId = 340, .appUpdateChecked = true};
    open(GameBoxLayer::CreatePage);
    driver.tap("game_item_340").settle().tap("create_btn").wait(0.5);
    EXPECT_TRUE(plaza.creates.empty());
    ASSERT_TRUE(driver.isShown("DownloadProgressLayer"));
    EXPECT_EQ(driver.find("DownloadProgressLayer")->parent(), driver.find("GameBoxLayer"))
        << "inside the dialog, which stays open";
}

TEST_F(GameBoxLayerTest, EachGameKeepsItsChoicesWhileTheDialogLives) {
    open(GameBoxLayer::CreatePage);
    driver.tap("game_item_347").settle().tap("pay_checkBox_1");
    // Going to 299 and back puts the rules of 347 away and shows them again. The tick has to
    // survive that and also reach the request as payRule 1.
    driver.tap("game_item_299").settle().tap("game_item_347").settle();
    EXPECT_TRUE(driver.shown<CheckBox>("pay_checkBox_1").isSelected());
    driver.tap("create_btn").settle();
    ASSERT_EQ(plaza.creates.size(), 1u);
    EXPECT_EQ(plaza.creates[0].payRule, 1);
}

TEST_F(GameBoxLayerTest, ThePadSendsTheCodeAtItsLastDigit) {
    struct Case {
        std::vector<int> keys;
        std::vector<int> sent;
    };
    // Key 11 takes back the last digit and does nothing on an empty code; key 10 clears the code.
    // So 1 2 3, key 11, 9 4 5 6 leaves 129456. Leading zeros count as digits: 0 0 1 2 3 4 is
    // complete and goes out as the number 1234.
    const std::vector<Case> cases{
        {{1, 2, 3, 4, 5}, {}},
        {{1, 2, 3, 4, 5, 6}, {123456}},
        {{0, 0, 1, 2, 3, 4}, {1234}},
        {{11, 1, 2, 3, 11, 9, 4, 5, 6}, {129456}},
        {{7, 7, 10, 1, 2, 3, 4, 5, 6, 9, 8, 7, 6, 5, 4}, {123456, 987654}},
    };
    for (const auto& expected : cases) {
        // Each case starts from a blank scene and an empty record, so digits and codes left by the
        // case before do not count.
        driver.showBlankScene();
        plaza.entries.clear();
        open(GameBoxLayer::JoinPage);
        typeKeys(expected.keys);
        EXPECT_EQ(plaza.entries, expected.sent);
        if (!expected.sent.empty()) {
            EXPECT_EQ(driver.textOf("boxid_0_label"), "") << "the code is cleared once sent";
        }
    }
}

TEST_F(GameBoxLayerTest, ATouchBesideThePanelClosesIt) {
    open(GameBoxLayer::JoinPage);
    driver.tapAt(kOutsidePanel).settle();
    EXPECT_FALSE(driver.isShown("GameBoxLayer"));
}

} // namespace

} // namespace veruvu::testing
