/*
 * Drives the waiting indicator and the message box through a simulated screen, and checks what
 * each of them reports back and how often. The fixture's callbacks append every result to a list,
 * so comparing the whole list catches a wrong result and a repeated one alike. A test opens a
 * popup, lets time pass or presses something through the driver, then compares the list with what
 * is on screen.
 */
#include "host/Popups.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

using HallConstants::MessageBoxResult;
using HallConstants::WaitingResult;

class HostPopupsTest : public ::testing::Test {
protected:
    Driver driver;
    std::vector<WaitingResult> waitingEnds;
    std::vector<MessageBoxResult> answers;

    // The callback holds the fixture's address, so it is valid only as long as the fixture lives.
    WaitingLayer::EndCallback recordEnd() {
        return [this](WaitingResult result) { waitingEnds.push_back(result); };
    }
    MessageBoxLayer::ResultCallback recordAnswer() {
        return [this](MessageBoxResult result) { answers.push_back(result); };
    }
};

TEST_F(HostPopupsTest, AWaitingIndicatorEndsOnceWhicheverWayItEnds) {
    struct Case {
        std::string_view how;
        std::function<void(Driver&)> end;
        WaitingResult expected;
    };
    const Case cases[] = {
        {"time-out", [](Driver& driver) { driver.wait(10.1); }, HallConstants::WAITINGLAYER_RESULT_TIMEOUT},
        {"cancel", [](Driver& driver) { driver.tap("waiting_cancel_btn"); },
         HallConstants::WAITINGLAYER_RESULT_CANCEL},
        {"back key", [](Driver& driver) { driver.back(); }, HallConstants::WAITINGLAYER_RESULT_CANCEL},
        {"hidden", [](Driver&) { theWaitingLayer->show(false); }, HallConstants::WAITINGLAYER_RESULT_OK},
    };
    for (const auto& [how, end, expected] : cases) {
        // All four cases share one list, so it is emptied before each of them.
        waitingEnds.clear();
        theWaitingLayer->showCancellable(10, recordEnd());
        // Half a second short of the ten-second limit, the indicator must still be up and must
        // have reported nothing.
        driver.wait(9.5);
        EXPECT_TRUE(driver.isShown("WaitingLayer")) << how;
        EXPECT_TRUE(waitingEnds.empty()) << how;
        end(driver);
        // Nothing that comes later ends it again.
        theWaitingLayer->show(false);
        // Eleven seconds outlast the ten-second limit, so a timer still running after a cancel or
        // a hide would add a second result here.
        driver.wait(11);
        EXPECT_EQ(waitingEnds, std::vector{expected}) << how;
        EXPECT_FALSE(driver.isShown("WaitingLayer")) << how;
    }
}

TEST_F(HostPopupsTest, TheWaitingIndicatorBlocksTouchesAndOutlivesASceneChange) {
    theWaitingLayer->show(true);
    theWaitingLayer->show(true);
    theDirector->replaceScene(make<Scene>());
    driver.settle();
    EXPECT_TRUE(driver.isShown("WaitingLayer"));
    // The point lies near a corner, away from any content in the middle, and the layer is still
    // the first node found there.
    EXPECT_EQ(Input::nodesAt({10, 10}).front()->name(), "WaitingLayer");
    EXPECT_FALSE(driver.isShown("waiting_cancel_btn"));
    // Without a cancel button the back key does nothing.
    driver.back();
    EXPECT_TRUE(driver.isShown("WaitingLayer"));
    theWaitingLayer->show(false);
    theWaitingLayer->show(false);
    driver.settle();
    EXPECT_FALSE(driver.isShown("WaitingLayer"));
}

TEST_F(HostPopupsTest, TheMessageBoxAnswersOkOrCancelOnce) {
    theMessageBoxLayer->show("确定要退出吗？", HallConstants::MSGBOX_TYPE_OK_CANCEL, recordAnswer());
    driver.settle();
    EXPECT_TRUE(driver.isShown("msgbox_cancel_btn"));
    EXPECT_EQ(driver.textOf("msgbox_text"), "确定要退出吗？");
    driver.tap("msgbox_cancel_btn");
    EXPECT_FALSE(driver.isShown("msgbox_frame"));

    theMessageBoxLayer->show("确定要退出吗？", HallConstants::MSGBOX_TYPE_OK_CANCEL, recordAnswer());
    driver.settle().tap("msgbox_ok_btn");
    theMessageBoxLayer->show("确定要退出吗？", HallConstants::MSGBOX_TYPE_OK_CANCEL, recordAnswer());
    driver.settle().back();
    // The list was not cleared between the three boxes: the cancel button, the OK button and the
    // back key each added one entry.
    EXPECT_EQ(answers, (std::vector{HallConstants::MSGBOX_RESULT_CANCEL, HallConstants::MSGBOX_RESULT_OK,
                                    HallConstants::MSGBOX_RESULT_CANCEL}));
}

TEST_F(HostPopupsTest, LaterBoxesWaitTheirTurn) {
    theMessageBoxLayer->show("第一条", HallConstants::MSGBOX_TYPE_OK, recordAnswer());
    int confirmed = 0;
    // The first box is still open, so this one must wait, and its callback must run only on OK.
    theMessageBoxLayer->confirm("第二条", [&] { ++confirmed; });
    driver.settle();
    EXPECT_FALSE(driver.isShown("msgbox_cancel_btn"));
    EXPECT_EQ(driver.textOf("msgbox_text"), "第一条");
    // On a box with nothing but an OK button the back key counts as OK, whereas on an OK and
    // cancel box it counts as cancel.
    driver.back().settle();
    EXPECT_EQ(answers, std::vector{HallConstants::MSGBOX_RESULT_OK});
    EXPECT_EQ(driver.textOf("msgbox_text"), "第二条");
    driver.tap("msgbox_ok_btn");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(driver.isShown("msgbox_frame"));
}

} // namespace

} // namespace veruvu::testing
