/*
 * Drives the rule screens of five games by tapping boxes, then compares the labels and
 * getCreateBoxInfo with what is expected. Each test starts on a blank scene, and open() puts one
 * game's screen on it. The stored choices and the player's diamonds live outside the scene, so
 * tests that depend on them set them before the screen opens. Loops return to a blank scene after
 * each game, so that the next screen's boxes are not mixed up with those of the last.
 */
#include "hall/rules/GameBoxRuleLayer.h"

#include "engine/storage/Preferences.h"
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "host/Myself.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

class GameBoxRuleLayerTest : public ::testing::Test {
protected:
    void SetUp() override { driver.showBlankScene(); }

    /// The game's rule screen, shown on its own, as the create dialog would make it.
    GameBoxRuleLayer& open(int gameId) {
        // The cast gives null both when no layer was made and when the layer is of another type,
        // so both cases end in the error below.
        auto made = std::dynamic_pointer_cast<GameBoxRuleLayer>(
            theScreenOpeners->makeLayer("GameBoxRuleLayer" + std::to_string(gameId)));
        if (!made)
            throw DriverError("no rule screen");
        // The reference is taken before the move, after which the pointer must not be used. From
        // then on the scene keeps the screen alive, so a caller may use the reference only while
        // the screen is in that scene.
        auto& screen = *made;
        theDirector->runningScene().addChild(std::move(made));
        driver.settle();
        return screen;
    }

    bool ticked(std::string_view box) const { return driver.shown<CheckBox>(box).isSelected(); }

    Driver driver;
};

TEST_F(GameBoxRuleLayerTest, EveryScreenAnswersItsDefaults) {
    struct Case {
        int gameId;
        std::string options;
        int payRule;
    };
    const std::vector<Case> cases{
        {299, "ChairCount=5,A23Link=0,BombDouble=0", 0},
        {242, "EnableSwap=1,PayRule=0", 0},
        {336,
         "EnablePao=1,EnableBaida=1,EnableFeng=1,EnableDianPao=0,EnableBanker=0,EnableGang=0,Enable7Dui=0,"
         "EnableGangKai=0,EnableSiHun=0",
         0},
        {340, "QingLongTimes=20", 0},
        {347,
         "ChangeThree=1,HuJiaoZhuanYi=1,ZiMoAddDi=1,HuaPao=0,DaiYaoJiu=0,MenQingAndZhongZhang=0,JiangDui=0,"
         "TianDiHu=0,FengDingTimes=-1",
         0},
    };
    for (const auto& expected : cases) {
        // The screen of 242 reads this text as it opens, so choices left by an earlier test would
        // otherwise pass for its defaults.
        thePreferences->setString("opt242", "");
        const auto info = open(expected.gameId).getCreateBoxInfo();
        EXPECT_EQ(info.options, expected.options) << expected.gameId;
        EXPECT_EQ(info.boxRound, 4) << expected.gameId;
        EXPECT_EQ(info.baseScore, 1) << expected.gameId;
        EXPECT_EQ(info.duration, 0) << expected.gameId;
        EXPECT_EQ(info.payRule, expected.payRule) << expected.gameId;
        EXPECT_FALSE(info.reqChairCount || info.reqCanStart) << expected.gameId;
        driver.showBlankScene();
    }
}

TEST_F(GameBoxRuleLayerTest, AGroupKeepsOneBoxTickedAndTheCostFollowsRoundsAndPayRule) {
    // Seven is just what the second round box costs when the owner pays, so the missing tip shows
    // that a balance equal to the cost is enough.
    theMyself->diamond = 7;
    auto& screen = open(242);
    driver.tap("round_checkBox_0");
    EXPECT_TRUE(ticked("round_checkBox_0")) << "tapping the ticked box leaves it ticked";
    driver.tap("round_checkBox_1");
    EXPECT_FALSE(ticked("round_checkBox_0"));
    EXPECT_EQ(driver.textOf("roomcard_label"), "7");
    EXPECT_FALSE(driver.isShown("tip")) << "exactly enough diamonds";
    driver.tap("pay_checkBox_0");
    EXPECT_TRUE(ticked("pay_checkBox_0"));
    driver.tap("pay_checkBox_1");
    EXPECT_FALSE(ticked("pay_checkBox_0"));
    // The rounds have not changed since the cost was 7; only the payer has, and that alone brings
    // it to 2.
    EXPECT_EQ(driver.textOf("roomcard_label"), "2");
    EXPECT_EQ(screen.getCreateBoxInfo().payRule, Pay_AA);

    theMyself->diamond = 0;
    driver.tap("round_checkBox_2");
    EXPECT_EQ(driver.textOf("roomcard_label"), "3");
    EXPECT_TRUE(driver.isShown("tip")) << "the balance shows at the next change";
}

TEST_F(GameBoxRuleLayerTest, EveryScreenShowsTheCostOfItsRoundsForWhoeverPays) {
    struct Case {
        int gameId;
        // Empty for a screen on which this test has no payer to switch; its eachCosts are then
        // left blank and are not read.
        std::optional<std::string> eachPaysBox;
        std::array<std::string_view, 3> ownerCosts, eachCosts;
    };
    for (const auto& [gameId, eachPaysBox, ownerCosts, eachCosts] :
         std::vector<Case>{{299, "pay_checkBox_1", {"4", "7", "10"}, {"1", "2", "3"}},
                           {242, "pay_checkBox_1", {"4", "7", "10"}, {"1", "2", "3"}},
                           {336, std::nullopt, {"1", "2", "3"}, {}},
                           {340, std::nullopt, {"1", "2", "3"}, {}},
                           {347, "pay_checkBox_1", {"4", "7", "10"}, {"1", "2", "3"}}}) {
        auto& screen = open(gameId);
        // Counting down means that box 0 is reached from another box, so its cost is checked after
        // a real change and not merely as the screen opened.
        for (int index = 2; index >= 0; --index) {
            driver.tap(fmt::format("round_checkBox_{}", index));
            EXPECT_EQ(driver.textOf("roomcard_label"), ownerCosts[index]) << gameId << " " << index;
        }
        if (eachPaysBox) {
            driver.tap(*eachPaysBox);
            // Box 0 is still ticked from the loop above, so the first check here shows the change
            // of payer with the rounds kept: for game 299 the cost goes from 4 to 1.
            for (int index = 0; index < 3; ++index) {
                driver.tap(fmt::format("round_checkBox_{}", index));
                EXPECT_EQ(driver.textOf("roomcard_label"), eachCosts[index]) << gameId << " " << index;
            }
            EXPECT_EQ(screen.getCreateBoxInfo().payRule, Pay_AA) << gameId;
        }
        driver.showBlankScene();
    }
}

TEST_F(GameBoxRuleLayerTest, EachScreenShowsAShortBalanceItsOwnWay) {
    struct Case {
        int gameId;
        // The tip and the colour are separate signs: 336 shows the tip but does not colour the
        // cost, and 347 does neither.
        bool tip, coloured;
    };
    for (const auto& [gameId, tip, coloured] : std::vector<Case>{{299, true, true},
                                                                 {242, true, true},
                                                                 {336, true, false},
                                                                 {340, true, true},
                                                                 {347, false, false}}) {
        // Set before opening, because the shortage must already show on the fresh screen, before
        // anything is tapped.
        theMyself->diamond = 0;
        open(gameId);
        EXPECT_EQ(driver.isShown("tip"), tip) << gameId;
        const auto shortColour = driver.shown<Label>("roomcard_label").style().color;
        EXPECT_EQ(shortColour == Gradient{GameBoxRuleLayer::kShortColor}, coloured) << gameId;
        // Exactly the cost is enough; the screen shows it at its next change.
        theMyself->diamond = 4;
        driver.tap("round_checkBox_0");
        EXPECT_FALSE(driver.isShown("tip")) << gameId;
        // The result of the comparison is itself compared with the flag. For 336 and 347 the label
        // must therefore differ from this colour as it did from the short one, which proves that
        // these screens leave the cost uncoloured both times.
        EXPECT_EQ(driver.shown<Label>("roomcard_label").style().color ==
                      Gradient{GameBoxRuleLayer::kEnoughColor},
                  coloured)
            << gameId;
        driver.showBlankScene();
    }
}

TEST_F(GameBoxRuleLayerTest, TheScreenOf242RemembersTheChoicesOfTheLastCreate) {
    // With nothing stored the swap box opens ticked, so the single tap below turns it off;
    // remembered choices could make the same tap turn it on.
    thePreferences->setString("opt242", "");
    open(242);
    driver.tap("round_checkBox_2").tap("pay_checkBox_1").tap("opt_checkBox_swap");
    // Casting to a reference makes a node of another type throw here instead of giving a null to
    // be used later.
    auto& screen = dynamic_cast<GameBoxRuleLayer&>(*driver.find("GameBoxRuleLayer242"));
    EXPECT_EQ(screen.getCreateBoxInfo().options, "EnableSwap=0,PayRule=1");
    // The stored text is the options with the rounds added at the end. The options themselves
    // leave the rounds out, as getCreateBoxInfo answers them in a field of their own.
    EXPECT_EQ(thePreferences->getString("opt242"), "EnableSwap=0,PayRule=1,boxRound=12");

    driver.showBlankScene();
    // Nothing is tapped after this opening, so the ticks, the rounds and the cost below can come
    // only from the stored text. The cost of 3 is that of the third round box when each player
    // pays.
    const auto restored = open(242).getCreateBoxInfo();
    EXPECT_TRUE(ticked("round_checkBox_2") && ticked("pay_checkBox_1") && !ticked("opt_checkBox_swap"));
    EXPECT_EQ(driver.textOf("roomcard_label"), "3");
    EXPECT_EQ(restored.boxRound, 12);
}

TEST_F(GameBoxRuleLayerTest, BadPiecesOfTheRememberedChoicesKeepTheirDefaults) {
    struct Case {
        std::string stored;
        std::string options;
        int rounds;
    };
    // Each piece is judged by itself. In the first case the missing rounds stay at 4 while the
    // other two choices are taken. In the second, 7, x and 5 are not values that the screen
    // offers, so all three defaults stay. In the third, an empty key, a word without an equals
    // sign, an empty value and an unknown key are passed over, and the good boxRound=8 behind them
    // is still read.
    const std::vector<Case> cases{
        {"EnableSwap=0,PayRule=1", "EnableSwap=0,PayRule=1", 4},
        {"EnableSwap=7,PayRule=x,boxRound=5", "EnableSwap=1,PayRule=0", 4},
        {"=1,junk,EnableSwap=,Other=3,boxRound=8", "EnableSwap=1,PayRule=0", 8},
    };
    for (const auto& expected : cases) {
        thePreferences->setString("opt242", expected.stored);
        const auto info = open(242).getCreateBoxInfo();
        EXPECT_EQ(info.options, expected.options) << expected.stored;
        EXPECT_EQ(info.boxRound, expected.rounds) << expected.stored;
        driver.showBlankScene();
    }
}

TEST_F(GameBoxRuleLayerTest, TheScreenOf336TurnsOffWhatDependsOnAnUntickedBox) {
    auto& screen = open(336);
    // Both boxes are ticked first so that there is something to turn off later; by default their
    // options are 0 and the checks below would prove nothing.
    driver.tap("opt_checkBox_5").tap("score_checkBox_1");
    EXPECT_NE(screen.getOptions().find("EnableGang=1"), std::string::npos);

    driver.tap("opt_checkBox_0");
    EXPECT_FALSE(ticked("score_checkBox_1"));
    EXPECT_FALSE(driver.shown<CheckBox>("score_checkBox_1").isEnabled());
    EXPECT_NE(screen.getOptions().find("EnableBaida=0"), std::string::npos);
    EXPECT_NE(screen.getOptions().find("EnableSiHun=0"), std::string::npos);
    driver.tap("opt_checkBox_2");
    EXPECT_NE(screen.getOptions().find("EnablePao=0"), std::string::npos);
    // EnableGang was 1 above, so this 0 is a choice that was taken back and not the default.
    EXPECT_NE(screen.getOptions().find("EnableGang=0"), std::string::npos);

    driver.tap("opt_checkBox_0");
    EXPECT_TRUE(driver.shown<CheckBox>("score_checkBox_1").isEnabled());
    EXPECT_FALSE(ticked("score_checkBox_1")) << "enabled again, left unticked";
}

TEST_F(GameBoxRuleLayerTest, TheCardGameSendsItsSeatsAndPlay) {
    auto& screen = open(299);
    // Every tap moves away from a default, namely 5 seats, both options off and 4 rounds, so no
    // expected value could appear without its tap.
    driver.tap("seat_checkBox_2").tap("opt_checkBox_a23").tap("opt_checkBox_bomb").tap("round_checkBox_1");
    const auto info = screen.getCreateBoxInfo();
    EXPECT_EQ(info.options, "ChairCount=6,A23Link=1,BombDouble=1");
    EXPECT_EQ(info.boxRound, 8);
}

TEST_F(GameBoxRuleLayerTest, AScreenWithoutItsLayoutStillAnswersItsDefaults) {
    // The sheet is built by hand and the screen is never added to a scene, so the answer has to
    // come from the sheet alone. The default is one of the values, not an index, and it is the
    // second one, so a screen that just took the first would answer 4.
    RuleSheet sheet{.gameId = 9001,
                    .options = {{.key = "Seats",
                                 .kind = RuleOption::Kind::OneOf,
                                 .boxes = {"a", "b"},
                                 .values = {4, 6},
                                 .defaultValue = 6}}};
    auto screen = make<GameBoxRuleLayer>(sheet);
    const auto info = screen->getCreateBoxInfo();
    EXPECT_EQ(info.options, "Seats=6");
    EXPECT_EQ(info.boxRound, 4);
    EXPECT_EQ(info.payRule, Pay_Owner);
}

} // namespace

} // namespace veruvu::testing
