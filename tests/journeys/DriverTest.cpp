/*
 * Tests the test driver itself: it must tap, drag, type and read only as a player could, and its
 * checks must name what is wrong with a screen. Board puts one widget in each situation that
 * matters, at fixed coordinates, and counts the taps and back keys that reach it. The DriverTest
 * fixture shows a new Board for each test, so the counts start at zero. The check of the showcase
 * layout builds a driver of its own, because it needs an extra resource folder.
 */
#include "support/Driver.h"

#include "base/Text.h"
#include "engine/widget/Widgets.h"
#include "gallery/Gallery.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// A layer of plain widgets, each placed to show one way in which a player could or could not reach it.
class Board final : public Layer {
public:
    // Raised by the board's own buttons and by those in its list. The cover leaves it alone, so a
    // tap that lands on the cover cannot pass for a tap on a button.
    int taps = 0;
    int backs = 0;

    // With the anchor at {0, 0} the position is a corner and not the centre: a button at {100,
    // 100} spans 120 by 60 from there, and its centre is {160, 130}.
    Button& button(std::string_view name, Vec2 at) {
        auto& button = add<Button>();
        button.setName(name);
        button.setTitle(name);
        button.setSize({120, 60});
        button.setAnchor({0, 0});
        button.setPosition(at);
        button.onTap([this] { ++taps; });
        return button;
    }

private:
    void onCreate() override {
        // Lets the back key reach onKeyBack, which the keyboard test counts.
        setKeyboardEnabled(true);
        button("ok", {100, 100});
        button("off", {300, 100}).setEnabled(false);
        button("hidden", {500, 100}).setVisible(false);
        button("faded", {700, 100}).setOpacity(0);
        button("under", {100, 300});
        // Lies over the button "under": that one starts at {100, 300}, so its centre is {160,
        // 330}, exactly where the cover is placed. Being added later puts the cover on top, and
        // its empty handler makes it a widget that answers taps.
        auto& cover = add<Widget>();
        cover.setName("cover");
        cover.setSize({200, 200});
        cover.setPosition({160, 330});
        cover.onTap([] {});
        // Beyond the right edge, as the screen is 1364 wide.
        button("away", {1500, 100});

        // Shows 300 of its 900 units of height and starts with 600 to 900 in view. So "near" at
        // 850 and the "pair" button at 770 can be tapped, while the other "pair" at 130 and "far"
        // at 50 are scrolled away.
        auto& list = add<ScrollView>();
        list.setName("list");
        list.setAnchor({0, 0});
        list.setPosition({900, 200});
        list.setSize({200, 300});
        list.setInnerSize({200, 900});
        auto& near = list.add<Button>();
        near.setName("near");
        near.setSize({160, 60});
        near.setPosition({100, 850});
        near.onTap([this] { ++taps; });
        // Two of one name, as on the rows of a list: the one in view is the one tapped.
        for (const double y : {770, 130}) {
            auto& pair = list.add<Button>();
            pair.setName("pair");
            pair.setSize({160, 60});
            pair.setPosition({100, y});
            pair.onTap([this] { ++taps; });
        }
        auto& far = list.add<Button>();
        far.setName("far");
        far.setSize({160, 60});
        far.setPosition({100, 50});
        far.onTap([this] { ++taps; });

        add<Label>("欢迎你，{nick}").setPosition({600, 700});

        auto& field = add<EditBox>();
        field.setName("field");
        field.setSize({300, 60});
        field.setAnchor({0, 0});
        field.setPosition({100, 500});
    }

    void onKeyBack(KeyEvent& event) override {
        ++backs;
        event.stopped = true;
    }
};

struct DriverTest : ::testing::Test {
    Driver driver;
    // The comma operator puts the blank scene up before the board is added to it. The driver has
    // to be declared first, as this initializer already uses it.
    Board& board = (driver.showBlankScene(), addToScene<Board>());
    // Runs after both members are set up, so each test starts with a board that has settled.
    DriverTest() { driver.settle(); }
};

} // namespace

TEST_F(DriverTest, TapsWhatAPlayerCouldTap) {
    driver.tap("ok");
    driver.tap("near");
    driver.tap("pair");
    EXPECT_EQ(board.taps, 3);
    // The centre of "ok", so a tap by coordinates must reach the same button as a tap by name.
    driver.tapAt({160, 130});
    EXPECT_EQ(board.taps, 4);
}

TEST_F(DriverTest, RefusesToTapWhatAPlayerCouldNot) {
    const struct {
        std::string_view name;
        std::string_view reason;
    } cases[] = {
        {"off", "\"off\" is disabled"},
        {"hidden", "\"hidden\" is hidden"},
        {"faded", "\"faded\" is hidden"},
        {"under", "\"under\" is covered by \"cover\""},
        {"away", "\"away\" is off the screen"},
        {"far", "\"far\" is scrolled out of view"},
        {"nobody", "nothing called \"nobody\" is shown"},
    };
    for (const auto& [name, reason] : cases) {
        // The message is compared and not just the exception type, since each widget must be
        // refused for its own reason. ADD_FAILURE is reached only if the tap went through.
        try {
            driver.tap(name);
            ADD_FAILURE() << name << " was tapped";
        } catch (const DriverError& error) {
            EXPECT_EQ(std::string(error.what()), reason);
        }
    }
    EXPECT_EQ(board.taps, 0);
}

TEST_F(DriverTest, RefusesToTapWhileTheScreenTakesNoTouches) {
    // The change of scene lasts one second. At 0.1 s it is still under way and the tap is refused;
    // at 1.1 s it is over and the board is gone.
    theDirector->replaceScene(make<Scene>(), {.seconds = 1});
    driver.wait(0.1);
    EXPECT_THROW(driver.tap("ok"), DriverError);
    driver.wait(1);
    EXPECT_FALSE(driver.isShown("ok"));
}

TEST_F(DriverTest, DragsAListSoThatItsFarRowsComeIntoView) {
    // More than the 600 units that the list can scroll (900 less the 300 in view), so it ends at
    // its other end: "far" comes into view and "near" leaves it.
    driver.drag("list", {0, 700});
    driver.tap("far");
    EXPECT_EQ(board.taps, 1);
    EXPECT_THROW(driver.tap("near"), DriverError);
}

TEST_F(DriverTest, TypesIntoWhatHasTheKeyboardAndBackLetsGoOfIt) {
    EXPECT_THROW(driver.type("早"), DriverError);
    driver.tap("field").type("早上好");
    EXPECT_EQ(driver.textOf("field"), "早上好");
    // The first back key only takes the keyboard from the field and does not reach the board; the
    // second one finds no field to release and does.
    driver.back();
    EXPECT_EQ(board.backs, 0);
    EXPECT_THROW(driver.type("!"), DriverError);
    driver.back();
    EXPECT_EQ(board.backs, 1);
}

TEST_F(DriverTest, ReadsAndShowsTheScreen) {
    const auto texts = driver.shownTexts();
    EXPECT_NE(std::ranges::find(texts, "ok"), texts.end());
    EXPECT_EQ(std::ranges::find(texts, "hidden"), texts.end());
    // The numbers in brackets are the position followed by the size.
    EXPECT_NE(driver.tree().find("Button ok [100 100 120 60] \"ok\""), std::string::npos) << driver.tree();

    const Path file = driver.settings().dataFolder / "shots/board.png";
    driver.shot(file);
    const auto picture = Image::decode(readFile(file).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->naturalSize(), (Size{1364, 768}));
    driver.checkLog();
}

TEST_F(DriverTest, FindsWhatLeavesAScreenUnfinished) {
    try {
        driver.checkScreen();
        FAIL() << "the board passed";
    } catch (const DriverError& error) {
        const std::string problems = error.what();
        EXPECT_NE(problems.find("Label shows \"欢迎你，{nick}\""), std::string::npos) << problems;
        EXPECT_NE(problems.find("\"away\" [1500 100 120 60] leaves the screen"), std::string::npos)
            << problems;
        EXPECT_NE(problems.find("\"under\" [100 300 120 60] is under \"cover\""), std::string::npos)
            << problems;
        // Rows of a list that are scrolled away are not off the screen.
        EXPECT_EQ(problems.find("far"), std::string::npos) << problems;
        // Three problems, each on a line after the heading: the unfilled placeholder, the button
        // off the screen and the covered one. A fourth would be a false alarm.
        EXPECT_EQ(std::ranges::count(problems, '\n'), 3) << problems;
    }
}

TEST(ScreenCheck, FindsWhatIsCoveredCutOrHalfOffTheScreenAndLetsThroughWhatTheLayoutMeans) {
    Driver driver({.extraResourceFolders = {gallery::showcaseFolder()}});
    driver.showBlankScene();
    addToScene<Layer>().loadLayout("ui/showcase/screen_check");
    driver.settle();
    // Stays empty if the check passes, and then the search for each fault fails.
    std::string problems;
    try {
        driver.checkScreen();
    } catch (const DriverError& error) {
        problems = error.what();
    }
    // The faulty widgets of the screen are named "bad_..."; each is found, for its fault, and no other one.
    const struct {
        std::string_view name;
        std::string_view fault;
    } faults[] = {
        {"bad_covered", "is under \"poster\""},
        {"bad_hidden_text", "is under \"sheet\""},
        {"bad_half_off", "leaves the screen"},
        {"bad_cut_text", "is cut off by Widget"},
        {"bad_lost_row", "lies outside what \"rows\" scrolls through"},
        {"bad_stuck_row", "is cut off by \"stuck\", which does not scroll"},
    };
    const auto lines = split(problems, "\n");
    for (const auto& [name, fault] : faults)
        EXPECT_TRUE(std::ranges::any_of(lines,
                                        [&](std::string_view line) {
                                            // The closing quote is part of the prefix, so a longer
                                            // name that begins the same way does not match.
                                            return line.starts_with(fmt::format("\"{}\"", name)) &&
                                                   contains(line, fault);
                                        }))
            << name << " " << fault << " in:\n"
            << problems;
    // One line for each fault and one for the heading: six faults make seven lines. A fault
    // reported on a widget that is not listed raises the count and fails here.
    EXPECT_EQ(std::ssize(lines), std::ssize(faults) + 1) << problems;
}

TEST_F(DriverTest, FindsTheButtonsThatAnswerNothing) {
    // The board's buttons have tap handlers, so none is idle before the ones below are added.
    EXPECT_TRUE(driver.idleButtons().empty());
    auto& idle = board.add<Button>();
    idle.setName("idle");
    idle.setSize({60, 60});
    idle.setTitle("空");
    // None of the three widgets from here on may be reported: one is disabled, one answers through
    // onChange and one through onTouch.
    auto& off = board.add<Button>();
    off.setEnabled(false);
    off.setSize({60, 60});
    auto& toggle = board.add<CheckBox>();
    toggle.setSize({60, 60});
    toggle.onChange([](bool) {});
    auto& held = board.add<Button>();
    held.setSize({60, 60});
    held.onTouch([](TouchPhase, const Touch&) {});
    driver.settle();
    EXPECT_EQ(driver.idleButtons(), std::vector<std::string>{"\"idle\" 空"});
}

} // namespace veruvu::testing
