/*
 * Shows short messages over the running scene and checks their timing, replacement and size. A
 * toast is found by its name among the scene's children, so a test sees whichever one is current,
 * or null once it has gone.
 */
#include "vaz/core/ui/Toast.h"

#include "engine/widget/Widgets.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {

namespace {

class ToastTest : public ::testing::Test {
protected:
    Toast* shown() const { return dynamic_cast<Toast*>(theDirector->runningScene().childByName("Toast")); }

    testing::Driver driver;
};

TEST_F(ToastTest, FadesInAtOnceAndGoesAfterItsTime) {
    Toast::show("有玩家位置相近");
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->getText(), "有玩家位置相近");
    EXPECT_EQ(shown()->opacity(), 0);
    const Size screen = theDirector->screenSize();
    EXPECT_EQ(shown()->position(), (Vec2{screen.width * 0.5, screen.height * 0.75}));
    driver.wait(0.15);
    EXPECT_EQ(shown()->opacity(), 255);
    EXPECT_EQ(driver.textOf("toast_text"), "有玩家位置相近");
    // 0.15 + 2.9 = 3.05 s after the start the toast is still there; 0.1 s later it is gone.
    driver.wait(2.9);
    EXPECT_TRUE(shown());
    driver.wait(0.1);
    EXPECT_FALSE(shown());
}

TEST_F(ToastTest, TheSameTextRunsOnAndAnotherReplacesIt) {
    Toast::show("甲", 5);
    const auto* first = shown();
    driver.wait(4);
    Toast::show("甲", 5);
    EXPECT_EQ(shown(), first);
    driver.wait(1.2);
    // 4 + 1.2 = 5.2 s have passed since the first call, more than its 5 s.
    EXPECT_FALSE(shown()); // its timing did not restart

    Toast::show("乙", 5, 1);
    driver.wait(0.5);
    Toast::show("丙");
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->getText(), "丙");
    EXPECT_EQ(shown()->opacity(), 0);
    // The replaced toast leaves the scene at once, without fading out beside the new one.
    EXPECT_EQ(std::ranges::count_if(theDirector->runningScene().children(),
                                    [](const auto& child) { return child->name() == "Toast"; }),
              1);
}

TEST_F(ToastTest, TheBackgroundFitsTheText) {
    Toast::show("短");
    driver.wait(0.2);
    const auto& background = dynamic_cast<ImageView&>(*shown()->children().front());
    // A short text gets the minimum width of 240; a long one gets its own width plus 120.
    EXPECT_DOUBLE_EQ(background.size().width, 240);
    Toast::show("这是一条相当长的牌桌提示文字");
    driver.wait(0.2);
    const auto& wide = dynamic_cast<ImageView&>(*shown()->children().front());
    const auto& label = dynamic_cast<Label&>(*shown()->children().back());
    EXPECT_DOUBLE_EQ(wide.size().width, label.textSize().width + 120);
    EXPECT_DOUBLE_EQ(wide.size().height, label.textSize().height + 40);
}

} // namespace

} // namespace veruvu::vaz
