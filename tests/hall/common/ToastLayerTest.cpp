/*
 * Checks the short messages that slide in, stay a while and leave: when a repeated text is
 * dropped, where simultaneous toasts rest, how long they last and what they are drawn over. Toasts
 * are started through a static call and then found in the running scene by node name or text. Most
 * waits build on one timetable: 0.5 seconds sliding in, the seconds asked for, which are 3 by
 * default, and 0.6 seconds leaving.
 */
#include "hall/ui/common/ToastLayer.h"

#include "engine/scene/Director.h"
#include "hall/controller/Openers.h"
#include "hall/ui/account/GuestGuideLayer.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

class ToastLayerTest : public ::testing::Test {
protected:
    // A toast counts for as long as its node is in the scene, including while it slides in or out.
    int toastsShown() const {
        int count = 0;
        theDirector->runningScene().forEach([&](Node& node) { count += node.name() == "ToastLayer"; });
        return count;
    }

    Driver driver;
};

TEST_F(ToastLayerTest, ARepeatOfTheTextOnScreenIsDropped) {
    ToastLayer::show("已复制到剪贴板");
    ToastLayer::show("已复制到剪贴板");
    driver.wait(0.1);
    EXPECT_EQ(toastsShown(), 1);
}

TEST_F(ToastLayerTest, TheEndOfAnyToastLetsItsTextBeShownAgain) {
    ToastLayer::show("第一条");
    driver.wait(1);
    // Started one second after the first, this toast lasts until 5.1 seconds. The check at 4.2
    // therefore falls after the first has ended at 4.1 and while the second is still up.
    ToastLayer::show("第二条");
    EXPECT_EQ(toastsShown(), 2);

    // The first ends after 0.5 + 3 + 0.6 seconds; the second is still up, but no longer mutes its text.
    driver.wait(3.2);
    EXPECT_EQ(toastsShown(), 1);
    ToastLayer::show("第二条");
    EXPECT_EQ(toastsShown(), 2);
}

TEST_F(ToastLayerTest, AToastThatComesWhileAnotherIsUpRestsBelowItAndTheTopPlaceIsTakenAgainOnceFree) {
    // Finds a toast by its exact text and returns the box of the text's parent, the background.
    // Without a match the result is a default rectangle.
    const auto background = [&](std::string_view text) {
        Rect found;
        theDirector->runningScene().forEach([&](Node& node) {
            if (auto* toast = dynamic_cast<ToastLayer*>(&node); toast && toast->text() == text)
                found = toast->find("toast_text").parent()->worldBox();
        });
        return found;
    };
    ToastLayer::show("支付成功！");
    driver.wait(1);
    ToastLayer::show("兑换成功！");
    // The second toast needs 0.5 seconds to slide in, so both are at rest when they are measured.
    driver.wait(0.6);
    const Rect first = background("支付成功！");
    const Rect second = background("兑换成功！");
    EXPECT_LT(second.top(), first.y) << "the second stands below the first, not over it";
    EXPECT_GT(second.y, 0);

    // This reaches 4.2 seconds: the first toast is gone and its place free, while the second still
    // stands in the lower one.
    driver.wait(2.6);
    ASSERT_EQ(toastsShown(), 1) << "the first has gone";
    ToastLayer::show("第三条");
    driver.wait(0.6);
    EXPECT_DOUBLE_EQ(background("第三条").top(), first.top());
}

TEST_F(ToastLayerTest, StaysForTheSecondsAskedBetweenItsSlides) {
    for (const double seconds : {3.0, 5.0}) {
        ToastLayer::show("金蛋不足", seconds);
        // For three seconds this checks at 4.0 and again at 4.2, on either side of the end at 4.1;
        // for five seconds, at 6.0 and 6.2.
        driver.wait(0.5 + seconds + 0.5);
        EXPECT_EQ(toastsShown(), 1) << seconds;
        driver.wait(0.2);
        EXPECT_EQ(toastsShown(), 0) << seconds;
    }
}

TEST_F(ToastLayerTest, AToastThatLeavesWithItsSceneNoLongerMutesItsText) {
    ToastLayer::show("网络连接已断开");
    driver.wait(0.2);
    // The scene goes long before the toast's own time is up, so its text has to be released
    // without the usual end.
    theDirector->replaceScene(make<Scene>());
    driver.wait(0.2);
    EXPECT_EQ(toastsShown(), 0);
    ToastLayer::show("网络连接已断开");
    EXPECT_EQ(toastsShown(), 1);
}

TEST_F(ToastLayerTest, AToastStaysInFrontOfADialogThatOpensWhileItIsUp) {
    ToastLayer::show("手机号应为11位数字");
    driver.wait(0.2);
    auto dialog = make<GuestGuideLayer>();
    addToRunningScene(dialog);
    driver.wait(0.6);
    // Walks up through the parents, so the dialog itself and everything inside it count as part of
    // it.
    const auto within = [&](const Node* node) {
        for (; node; node = node->parent())
            if (node == dialog.get())
                return true;
        return false;
    };
    const Node* text = &driver.shown("toast_text");
    std::ptrdiff_t textAt = -1, dialogUpTo = -1;
    const auto order = theDirector->drawOrder();
    const auto& entries = order.entries();
    // Later entries are drawn over earlier ones. The dialog's index ends up at its last drawn
    // node, and the text must come after even that.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].node == text)
            textAt = static_cast<std::ptrdiff_t>(i);
        if (within(entries[i].node))
            dialogUpTo = static_cast<std::ptrdiff_t>(i);
    }
    // Without this check a dialog that was never drawn would leave -1 here, and any visible text
    // would pass the comparison.
    ASSERT_GE(dialogUpTo, 0);
    EXPECT_GT(textAt, dialogUpTo) << "the dialog and its dimming are drawn under the toast";
}

TEST_F(ToastLayerTest, ALongTextWrapsAtThreeFifthsOfTheScreenInsideABackgroundAsWide) {
    ToastLayer::show("您的账号已在其他设备登录，如非本人操作，请尽快修改密码并联系客服，以免造成财产损失。");
    driver.wait(0.6);
    auto& text = driver.shown("toast_text");
    const Rect background = text.parent()->worldBox();
    EXPECT_DOUBLE_EQ(background.width, theDirector->screenSize().width * 0.6);
    // Less 40, the height must be a multiple of 30 and at least 60. A background of 100 or 130
    // passes, while one of 70 leaves only 30 and shows that the text did not wrap.
    const double box = background.height - 40;
    EXPECT_EQ(std::fmod(box, 30), 0);
    EXPECT_GE(box, 60);
    // The lines keep clear of the rim.
    const Rect lines = text.worldBox().grown(16);
    EXPECT_TRUE(background.x <= lines.x && background.y <= lines.y && lines.right() <= background.right() &&
                lines.top() <= background.top());
}

} // namespace

} // namespace veruvu::testing
