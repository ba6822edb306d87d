#include "hall/common/DialogBase.h"

#include "engine/widget/Widgets.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// A dialog with a button that closes it from inside its own tap handler, and a count of what reached it.
class CountingDialog final : public DialogBase {
public:
    explicit CountingDialog(std::string tag, Color backdrop = kDialogDimming)
        : DialogBase(backdrop), _tag(std::move(tag)) {}

    int closes = 0;
    bool closedAfterLeaving = false;

private:
    void onCreate() override {
        _panel = &add<Button>();
        _panel->setName(_tag + "_panel");
        _panel->setSize({300, 200});
        _panel->onTap([this] { onClose(); });
    }
    void onEnter() override { showEnterAnimation(*_panel); }
    void onClose() override {
        ++closes;
        runCloseAnimationAndRemove(*_panel, [this] { closedAfterLeaving = parent() == nullptr; });
    }

    std::string _tag;
    Button* _panel = nullptr;
};

class DialogBaseTest : public ::testing::Test {
protected:
    DialogBaseTest() { driver.showBlankScene(); }

    Driver driver;
};

TEST_F(DialogBaseTest, ClosesItselfInsideItsOwnHandlerAndCallsBackOnceGone) {
    auto& dialog = addToScene<CountingDialog>("first");
    const auto alive = dialog.shared<CountingDialog>();
    driver.settle();
    EXPECT_EQ(driver.shown("first_panel").scale(), (Vec2{1, 1}));
    EXPECT_EQ(driver.shown("DialogBase").name(), "DialogBase");

    driver.tap("first_panel");
    // A second close during the pop-out changes nothing.
    driver.back().settle();
    EXPECT_FALSE(driver.isShown("first_panel"));
    EXPECT_EQ(alive->parent(), nullptr);
    EXPECT_TRUE(alive->closedAfterLeaving);
    EXPECT_EQ(alive->closes, 1);
}

TEST_F(DialogBaseTest, TheBackKeyClosesOnlyTheTopmost) {
    addToScene<CountingDialog>("lower");
    addToScene<CountingDialog>("upper");
    driver.settle();
    driver.back().settle();
    EXPECT_FALSE(driver.isShown("upper_panel"));
    EXPECT_TRUE(driver.isShown("lower_panel"));
    driver.back().settle();
    EXPECT_FALSE(driver.isShown("lower_panel"));
}

TEST_F(DialogBaseTest, ATransparentDialogStillShieldsWhatLiesBelow) {
    int belowTaps = 0;
    auto& below = addToScene<Button>();
    below.setName("below_btn");
    below.setSize({200, 100});
    below.setPosition({200, 200});
    below.onTap([&] { ++belowTaps; });
    addToScene<CountingDialog>("clear", kTransparent);
    driver.settle();
    driver.tapAt({200, 200});
    EXPECT_EQ(belowTaps, 0);
}

TEST_F(DialogBaseTest, WithoutItsKeyboardTheBackKeyDoesNothingUntilItIsOn) {
    auto& dialog = addToScene<CountingDialog>("quiet");
    driver.settle();
    dialog.setKeyboardEnabled(false);
    driver.back().settle();
    EXPECT_TRUE(driver.isShown("quiet_panel"));
    dialog.setKeyboardEnabled(true);
    driver.back().settle();
    EXPECT_FALSE(driver.isShown("quiet_panel"));
}

/// A dialog without a close of its own.
class PlainDialog final : public DialogBase {};

TEST_F(DialogBaseTest, TheBackKeyRemovesADialogThatHasNoCloseOfItsOwn) {
    auto& dialog = addToScene<PlainDialog>();
    const auto alive = dialog.shared();
    driver.settle();
    driver.back();
    EXPECT_EQ(alive->parent(), nullptr);
}

/// A page that counts its closes.
class CountingPage final : public SceneBase {
public:
    int closes = 0;

private:
    void onClose() override {
        ++closes;
        runCloseAnimationAndRemove(*this);
    }
};

TEST_F(DialogBaseTest, APageShowsTheBlurredHallAndClosesAtOnce) {
    auto& page = addToScene<CountingPage>();
    const auto alive = page.shared<CountingPage>();
    driver.settle();
    // The window is narrower than the picture, which therefore keeps its own size.
    EXPECT_EQ(driver.shown("page_backdrop").size(), (Size{1792, 768}));
    // Made wider than the picture while the page is open, the window is still covered from edge to edge.
    driver.resize({2400, 768});
    EXPECT_EQ(driver.shown("page_backdrop").size(), (Size{2400, 768}));
    EXPECT_EQ(driver.shown("page_backdrop").position(), (Vec2{1200, 384}));
    driver.resize({1364, 768});
    EXPECT_EQ(driver.shown("page_backdrop").size(), (Size{1792, 768}));
    driver.back();
    EXPECT_EQ(alive->parent(), nullptr);
    EXPECT_EQ(alive->closes, 1);
}

} // namespace

} // namespace veruvu::testing
