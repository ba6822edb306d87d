/*
 * Shows the guide with page files written for each test and checks how it orders pages, turns
 * between them and gives up when it has no first page. The fixture puts such a file in a temporary
 * resource folder, starts an app that searches there, logs a guest in and opens the guide on a
 * blank scene. It also watches the hall's queue of pop-ups, where the guide has an entry that must
 * stay while the guide is open and go once it closes.
 */
#include "hall/ui/web/GuideLayer.h"

#include "engine/scene/Layer.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/HallEventMgr.h"
#include "support/Driver.h"
#include "support/Login.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace veruvu::testing {

namespace {

/// A resource folder that holds only a guide file of the test's own, searched before the app's own.
Path guideFolder(std::string_view rules) {
    Path folder = freshFolder("guide");
    // An output stream creates the file but not the folder it lies in.
    std::filesystem::create_directories(folder / "config");
    std::ofstream(folder / GuideLayer::kFile) << rules;
    return folder;
}

/// A guest whose daily pop-ups are queued, with the guide of that file on a blank scene.
class GuideLayerTest : public ::testing::Test {
protected:
    // May be called several times in one test, as it first clears away what the last call left.
    // The queue is looked at before the guide is made, since a guide with nothing to show closes
    // during the settle and takes its entry along.
    void open(std::string_view rules) {
        close();
        _folder = guideFolder(rules);
        driver.emplace(DriverSettings{.extraResourceFolders = {_folder}});
        // Without a hall to land in, the queue waits for the guide that the test opens itself.
        theScreenOpeners->hallScene = {};
        connectAsGuestOf(*driver, "02:00:00:00:0c:01");
        driver->showBlankScene();
        queuedAtFirst = guideQueued();
        guide = make<GuideLayer>();
        addToRunningScene(guide);
        driver->settle();
    }
    ~GuideLayerTest() override { close(); }
    // The guide is let go while its app still runs, then the app ends, and the folder goes last.
    // Running it twice does no harm: the resets find nothing and remove_all accepts a path that no
    // longer exists.
    void close() {
        guide.reset();
        driver.reset();
        if (!_folder.empty())
            std::filesystem::remove_all(_folder);
    }
    // Looks for the entry by its event name, wherever it stands in the queue.
    bool guideQueued() const {
        const auto& entries = theHallEventMgr->popups().entries();
        return std::ranges::any_of(entries, [](const auto& entry) { return entry.event == "guide"; });
    }

    Path _folder;
    std::optional<Driver> driver;
    std::shared_ptr<GuideLayer> guide;
    bool queuedAtFirst = false;
};

TEST_F(GuideLayerTest, PagesComeInTheirOwnOrderAndTheTurnsStepOverTheGaps) {
    // Page 3 is listed first, page 2 has no entry and page 4 no picture.
    open(R"({"guideConfig": [
        {"page": 3, "imgPath": "images/Guide/guide_3.png", "btns": [
            {"btnPath": "images/Guide/btn_previous.png", "x": 0.3, "y": 0.2, "event": "2"},
            {"btnPath": "images/Guide/btn_next.png", "x": 0.7, "y": 0.2, "event": 1}]},
        {"page": 1, "imgPath": "images/Guide/guide_1.png", "btns": [
            {"btnPath": "images/Guide/btn_missing.png", "x": 0.3, "y": 0.2, "event": 0},
            {"btnPath": "images/Guide/btn_next.png", "x": 0.7, "y": 0.2, "event": 1}]},
        {"page": 4, "imgPath": "images/Guide/missing.png", "event": 0}]})");
    ASSERT_TRUE(queuedAtFirst);
    ASSERT_EQ(guide->currentPage(), 1);
    EXPECT_TRUE(guide->covers(guide->toWorld(), 255, kHidingAlpha)) << "the guide dims the hall behind it";
    EXPECT_FALSE(driver->isShown("guide_page_3"));
    // The number in a button's name counts the buttons that were made, not the entries of the
    // file. Page 1 loses its first entry, so its second one, which turns forward, is
    // guide_btn_1_1.
    EXPECT_TRUE(driver->isShown("guide_btn_1_1")) << "a button without its picture is left out";

    // Event 1 goes forward to the next page that exists, so from page 1 the turn passes the absent
    // page 2 and lands on 3.
    driver->tap("guide_btn_1_1").settle();
    EXPECT_EQ(guide->currentPage(), 3);
    EXPECT_FALSE(driver->isShown("guide_page_1"));
    driver->tap("guide_btn_3_2").settle();
    EXPECT_EQ(guide->currentPage(), 3) << "a page without its picture is no page to turn to";
    // Its event is written as the text "2" and not as a number; it must work all the same and turn
    // back, again past page 2.
    driver->tap("guide_btn_3_1").settle();
    EXPECT_EQ(guide->currentPage(), 1);
    // Turning pages is not closing: the entry stays for as long as the guide is on the stage.
    EXPECT_TRUE(guideQueued());
    driver->checkLog();
}

TEST_F(GuideLayerTest, AGuideWithoutItsFirstPageClosesAtOnceAndTheQueueGoesOn) {
    // Three ways to have no first page: it is not listed, its picture is missing, or the file is
    // empty.
    for (std::string_view rules :
         {R"({"guideConfig": [{"page": 2, "imgPath": "images/Guide/guide_2.png", "event": 1}]})",
          R"({"guideConfig": [{"page": 1, "imgPath": "images/Guide/missing.png", "event": 1}]})", ""}) {
        SCOPED_TRACE(rules);
        open(rules);
        ASSERT_TRUE(queuedAtFirst);
        // The fixture still holds the layer, so it can be asked for its parent after it has left
        // the scene.
        EXPECT_FALSE(guide->parent()) << "nothing to show, so nothing stays on the stage";
        EXPECT_FALSE(driver->isShown("guide_page_2"));
        EXPECT_FALSE(guideQueued()) << "the queue heard that the guide is done";
        driver->checkLog();
    }
}

} // namespace

} // namespace veruvu::testing
