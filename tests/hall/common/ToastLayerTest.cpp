#include "hall/ui/common/ToastLayer.h"

#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

class ToastLayerTest : public ::testing::Test {
protected:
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
    ToastLayer::show("第二条");
    EXPECT_EQ(toastsShown(), 2);

    // The first ends after 0.5 + 3 + 0.6 seconds; the second is still up, but no longer mutes its text.
    driver.wait(3.2);
    EXPECT_EQ(toastsShown(), 1);
    ToastLayer::show("第二条");
    EXPECT_EQ(toastsShown(), 2);
}

TEST_F(ToastLayerTest, AToastThatComesWhileAnotherIsUpRestsBelowItAndTheTopPlaceIsTakenAgainOnceFree) {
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
    driver.wait(0.6);
    const Rect first = background("支付成功！");
    const Rect second = background("兑换成功！");
    EXPECT_LT(second.top(), first.y) << "the second stands below the first, not over it";
    EXPECT_GT(second.y, 0);

    driver.wait(2.6);
    ASSERT_EQ(toastsShown(), 1) << "the first has gone";
    ToastLayer::show("第三条");
    driver.wait(0.6);
    EXPECT_DOUBLE_EQ(background("第三条").top(), first.top());
}

TEST_F(ToastLayerTest, StaysForTheSecondsAskedBetweenItsSlides) {
    for (const double seconds : {3.0, 5.0}) {
        ToastLayer::show("金蛋不足", seconds);
        driver.wait(0.5 + seconds + 0.5);
        EXPECT_EQ(toastsShown(), 1) << seconds;
        driver.wait(0.2);
        EXPECT_EQ(toastsShown(), 0) << seconds;
    }
}

TEST_F(ToastLayerTest, AToastThatLeavesWithItsSceneNoLongerMutesItsText) {
    ToastLayer::show("网络连接已断开");
    driver.wait(0.2);
    theDirector->replaceScene(make<Scene>());
    driver.wait(0.2);
    EXPECT_EQ(toastsShown(), 0);
    ToastLayer::show("网络连接已断开");
    EXPECT_EQ(toastsShown(), 1);
}

TEST_F(ToastLayerTest, ALongTextWrapsAtThreeFifthsOfTheScreen) {
    ToastLayer::show(std::string(60, 'W'));
    driver.wait(0.6);
    const Size box = driver.shown("toast_text").size();
    EXPECT_DOUBLE_EQ(box.width, theDirector->screenSize().width * 0.6);
    EXPECT_EQ(std::fmod(box.height, 30), 0);
    EXPECT_GE(box.height, 60);
}

} // namespace

} // namespace veruvu::testing
