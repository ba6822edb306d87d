/*
 * Checks how a finished hand and its final results are shown and shared, from number formatting to
 * the picture handed to the share plugin. The plain tests call the formatting functions directly.
 * The fixture tests open a table, end a hand with chosen scores, wait out the popup's delay and
 * then read its nodes, so the order open, end, wait has to be kept. Sounds and shares are not
 * performed but read back from what audio() and plugins recorded.
 */
#include "TablePopupHarness.h"
#include "engine/storage/Resources.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/ui/poker/CardView.h"
#include "vaz/game/control/GameEvent.h"
#include "vaz/game/view/GameResultLayer.h"
#include "vaz/game/view/PersonInfoLayer.h"
#include "vaz/game/view/box/BoxResultLayer.h"
#include "vaz/tools/Utility.h"

#include <set>

namespace veruvu::testing {

namespace {

using vaz::GameResultLayer;

// The dot is the sign's place in the text, so 12 and -12 both give .12 and only plus tells them
// apart. Zero has no dot but counts as plus.
TEST(ResultNumbers, ShowTheSignAsTheFontsFirstGlyph) {
    EXPECT_EQ(vaz::resultNumber(0).text, "0");
    EXPECT_TRUE(vaz::resultNumber(0).plus);
    EXPECT_EQ(vaz::resultNumber(12).text, ".12");
    EXPECT_TRUE(vaz::resultNumber(12).plus);
    EXPECT_EQ(vaz::resultNumber(-12).text, ".12");
    EXPECT_FALSE(vaz::resultNumber(-12).plus);
    // The magnitude 2147483648 is one more than an int32 can hold, so the minimum cannot simply be
    // negated in 32 bits.
    EXPECT_EQ(vaz::resultNumber(std::numeric_limits<std::int32_t>::min()).text, ".2147483648");
}

// The rate comes in hundredths of a percent: 5234 is 52.34%. Trailing zeros are dropped, so 5230
// ends after one decimal and 5000 loses its point too.
TEST(WinRates, UseOnlyTheDecimalsTheyNeed) {
    EXPECT_EQ(vaz::winRateText(5234), "52.34%");
    EXPECT_EQ(vaz::winRateText(5000), "50%");
    EXPECT_EQ(vaz::winRateText(5230), "52.3%");
    EXPECT_EQ(vaz::winRateText(0), "0%");
}

class ResultAtTheTable : public PopupTable {
protected:
    // Ends the hand with one score per seat, so the list must be as long as the table opened. Seat
    // 0 is the one that got rid of its cards: nothing left and rank 1, while the others keep two
    // cards and rank 0. The two trailing ones make chair 1 both banker and black-five holder.
    void endHand(const std::vector<std::int32_t>& scores) {
        const auto seats = scores.size();
        std::vector<vaz::Cards> left(seats, vaz::Cards{0x33, 0x17});
        left[0] = {};
        std::vector<std::uint8_t> ranks(seats, 0);
        ranks[0] = 1;
        gallery::endHand(driver, scores, left, ranks, 1, 1);
    }
    // Rows count from 1 and scores from 0, so row(2) shows the second score.
    Node& row(int n) { return theDirector->runningScene().find(fmt::format("node_player_{}", n)); }
};

TEST_F(ResultAtTheTable, TheOwnScoreChoosesTitleAndSoundShownAfterThreeSeconds) {
    struct Case {
        std::int32_t score;
        std::string_view title;
        std::string_view sound;
    };
    for (const auto& [score, title, sound] :
         std::vector<Case>{{300, "vaz/imgs/result/result_win_title.png", "vaz/sound/game_win.mp3"},
                           {0, "vaz/imgs/result/result_draw_title.png", "vaz/sound/game_end.mp3"},
                           {-300, "vaz/imgs/result/result_lose_title.png", "vaz/sound/game_lost.mp3"}}) {
        open(4);
        // The first score is the player's own; the second seat takes the opposite amount so that
        // the hand sums to zero.
        endHand({score, -score, 0, 0});
        EXPECT_FALSE(driver.isShown("node_center")) << score;
        // The data enters the result state as soon as the hand ends, about three seconds before
        // the popup can be seen.
        EXPECT_TRUE(data().isInResultLayer());
        // The waits of 2.9 and then 0.2 seconds bracket the delay: silent just before three
        // seconds, played just after.
        driver.wait(2.9);
        EXPECT_FALSE(effectPlayed(sound)) << score;
        driver.wait(0.2).settle();
        EXPECT_TRUE(driver.isShown("node_center"));
        EXPECT_EQ(driver.shown<ImageView>("img_title").texturePath(), title);
        EXPECT_TRUE(effectPlayed(sound)) << score;
        audio().effects.clear();
    }
}

TEST_F(ResultAtTheTable, RowsFollowTheSeatsWithBadgesScoresAndCardsLeftAndOnlyContinueGoesOn) {
    open(5);
    int continued = 0;
    driver.shown("popup_bench_root").listen(vaz::GameEvent::E_GAME_CONTINUE, [&] { ++continued; });
    endHand({400, -200, 200, -200, -200});
    driver.wait(GameResultLayer::kShowDelay).settle();

    // Five players sit at the views 1, 2, 3, 5 and 6.
    constexpr int kViews[] = {1, 2, 3, 5, 6};
    // Rows are filled without gaps although the views have one, so row 4 shows the player at view
    // 5. The expected name is shortened with the limits 12 and 9.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(row(n).find<Label>("text_name").text(),
                  vaz::Utility::GetShortName(userAt(kViews[n - 1]).GetNickName(), 12, 9))
            << n;
    EXPECT_FALSE(row(6).isVisible()) << "five players leave the sixth row empty";
    EXPECT_EQ(row(1).find<Label>("text_name").text(), "清风明月");
    EXPECT_EQ(row(1).find<AtlasLabel>("atlas_num").text(), ".400");
    EXPECT_EQ(row(2).find<AtlasLabel>("atlas_num").text(), ".200");
    EXPECT_TRUE(row(1).find("img_none").isVisible());
    EXPECT_EQ(row(2).find<vaz::CardView>("result_cards").getCardsCount(), 2);
    EXPECT_FALSE(row(2).find("img_none").isVisible());

    // Chair 1 is banker and black-five holder: both badges, the black five's nearer the name.
    auto& black5 = row(2).find("img_black5");
    auto& banker = row(2).find("img_banker");
    const double nameX = row(2).find("text_name").position().x;
    EXPECT_TRUE(black5.isVisible() && banker.isVisible());
    // The badges line up leftwards from the name with gaps of 10. With the name at 200 and a black
    // five 30 wide, the black five sits at 190 and the banker at 150.
    EXPECT_DOUBLE_EQ(black5.position().x, nameX - 10);
    EXPECT_DOUBLE_EQ(banker.position().x, black5.position().x - black5.size().width - 10);
    EXPECT_FALSE(row(1).find("img_banker").isVisible());

    vaz::EventModule::postEventEx(vaz::EventDefine::E_APP_WILL_ENTER_FOREGROUND);
    driver.settle();
    EXPECT_TRUE(driver.isShown("node_center")) << "nothing but continue closes it";
    driver.tap("button_continue").settle();
    EXPECT_FALSE(driver.isShown("node_center"));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(data().isInResultLayer());
    driver.checkLog();
}

TEST_F(ResultAtTheTable, EveryPlaceOfASixSeatHandHasItsOwnPicture) {
    open(6);
    const std::vector<std::int32_t> scores{300, -100, 100, -100, -100, -100};
    // The fixture's endHand ranks only the first seat, so this test passes its own ranks 1 to 6.
    gallery::endHand(driver, scores, std::vector<vaz::Cards>(6, vaz::Cards{0x33}), {1, 2, 3, 4, 5, 6}, 1, 1);
    driver.wait(GameResultLayer::kShowDelay).settle();
    std::set<std::string> pictures;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const auto& place = row(n).find<ImageView>("img_rank");
        EXPECT_TRUE(place.isVisible());
        pictures.insert(place.texturePath());
    }
    // The set folds equal paths together, so it reaches six only if no two places share a picture.
    EXPECT_EQ(pictures.size(), 6u);
}

TEST_F(ResultAtTheTable, TheFinalResultsShareTheFullPathOfTheirPicture) {
    open(5, true);
    theDirector->runningScene().addChild(vaz::BoxResultLayer::create(), 10);
    driver.settle();
    driver.tap("btn_share").settle();
    const auto shot = theResources->writableFolder() / "vaz_box_result.jpg";
    ASSERT_TRUE(std::filesystem::exists(shot));
    ASSERT_EQ(plugins.shared.size(), 1u);
    EXPECT_EQ(plugins.shared[0].imagePath, shot.string());
    EXPECT_EQ(plugins.shared[0].type, "2");
}

TEST_F(ResultAtTheTable, TheShareWritesItsPictureAndReportsTheOutcome) {
    open(5, true);
    endHand({0, 0, 0, 0, 0});
    driver.wait(GameResultLayer::kShowDelay).settle();
    const auto shot = theResources->writableFolder() / "vaz_game_result.jpg";
    // The picture must not exist yet, or finding it after the tap would not prove that the tap
    // wrote it.
    EXPECT_FALSE(std::filesystem::exists(shot));
    driver.tap("button_share").settle();
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    ASSERT_EQ(plugins.shared.size(), 1u);
    EXPECT_EQ(plugins.shared[0].title, "挤黑五");
    EXPECT_EQ(plugins.shared[0].text, "在手机上也能玩挤黑五啦，一起约战Veruvu吧！还能赢取话费等实物奖励哦~");
    EXPECT_EQ(plugins.shared[0].imagePath, shot.string());
    EXPECT_EQ(plugins.shared[0].type, "2");

    struct Case {
        int code;
        std::optional<std::string_view> toast;
    };
    // A time-out is reported to the player like a failure, and a cancelled share says nothing.
    for (const auto& [code, toast] : std::vector<Case>{{kShareSuccess, "分享成功!"},
                                                       {kShareFail, "分享失败!"},
                                                       {kShareTimeOut, "分享失败!"},
                                                       {kShareCancel, std::nullopt}}) {
        // Gives the toast of the pass before time to go. A failure toast still on screen would
        // satisfy the time-out case by itself and break the silent cancel case.
        driver.wait(4);
        plugins.shareDone(code, "");
        driver.settle(0.5);
        const auto texts = driver.shownTexts();
        const bool saidSomething = std::ranges::any_of(
            texts, [](const std::string& text) { return text == "分享成功!" || text == "分享失败!"; });
        if (toast)
            EXPECT_NE(std::ranges::find(texts, *toast), texts.end()) << code;
        else
            EXPECT_FALSE(saidSomething) << code;
    }
    EXPECT_TRUE(driver.isShown("node_center")) << "the result stays while sharing";
}

TEST_F(ResultAtTheTable, APlayersCardShowsTheRecordAndAnEmptySeatClosesIt) {
    open(5);
    driver.tap("bench_seat_2").settle();
    const auto& user = userAt(2);
    EXPECT_EQ(driver.textOf("text_nick"), user.GetNickName());
    EXPECT_EQ(driver.textOf("text_gold"), std::to_string(user.GetWealth()));
    EXPECT_EQ(driver.textOf("text_round"),
              fmt::format("{}胜/{}平/{}负", user.GetWinRound(), user.GetDrawRound(), user.GetLostRound()));
    EXPECT_FALSE(driver.isShown("img_owner"));
    // A tap in the corner, outside the card, closes it.
    driver.tapAt({5, 5}).settle();
    EXPECT_FALSE(driver.isShown("node_personal_info"));

    // A table of five uses the views 1, 2, 3, 5 and 6, so view 4 has no player to show.
    vaz::EventModule::postEventEx(vaz::GameEvent::E_PERSONAL_INFO, 4); // no seat at a table of five
    driver.settle();
    EXPECT_FALSE(driver.isShown("node_personal_info"));
}

} // namespace

} // namespace veruvu::testing
