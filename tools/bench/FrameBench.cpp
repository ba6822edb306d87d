// Frame times, measured through the engine: each frame's step of the stage and its painting of what
// changed, with the window's renderer, while the driver plays the app as a player would.
#include "Bench.h"
#include "Stage.h"
#include "engine/input/Input.h"
#include "engine/widget/ScrollView.h"
#include "gallery/Gallery.h"
#include "support/Login.h"
#include "support/TablePlay.h"

#include <cmath>

namespace veruvu::bench {

namespace {

constexpr double kFrameTarget = 0.008;
constexpr double kFirstOpenTarget = 0.030;
constexpr double kLaterOpenTarget = 0.016;
constexpr double kStillSeconds = 5;
/// How often each screen is opened: the first opening, then the later ones.
constexpr int kOpeningRounds = 3;

/// A screen that the hall opens, by the button that opens it. Most come as a layer over the hall; one
/// that stands in the hall's own place names what it shows.
struct Opening {
    std::string_view button;
    std::string_view what;
    std::string_view shownWhenOpen = {};
};

constexpr std::array kHallScreens{
    Opening{"Setting_btn", "settings"}, Opening{"Task_btn", "tasks"},
    Opening{"Bank_btn", "bank"},        Opening{"Message_btn", "mail"},
    Opening{"Package_btn", "package"},  Opening{"Activity_btn", "activities"},
    Opening{"RankTop_btn", "ranks"},    Opening{"Exchange_btn", "prize exchange"},
    Opening{"Shop_btn", "shop"},        Opening{"game_node_10", "room list", "RoomScene"},
};

/// Screens to look at for frames when nothing happens.
constexpr std::array kStillCandidates{"login/scene",      "lobby/hall",      "settings/settings",
                                      "bank/wealth",      "message/mails",   "shop/shop_items",
                                      "task/task_centre", "vaz/table_seated"};

void openPage(testing::Driver& driver, std::string_view name) {
    const auto pages = gallery::allPages();
    const auto page = std::ranges::find(pages, name, &gallery::Page::name);
    if (page == pages.end())
        throw testing::DriverError(fmt::format("the gallery has no page {}", name));
    page->open(driver);
}

void reportFrames(std::string_view what, const std::vector<double>& frames,
                  std::optional<double> painted = {}) {
    const Spread spread = spreadOf(frames);
    report(fmt::format("frames: {}", what),
           fmt::format("p99 {:.1f}, max {:.1f} ms, {} frames{}", milliseconds(spread.p99),
                       milliseconds(spread.max), spread.count,
                       painted ? fmt::format(", {:.0f}% painted", *painted * 100) : ""),
           "p99 < 8 ms", spread.count > 0 && spread.p99 < kFrameTarget);
}

/// What changes when a screen opens: the scene, or what stands on it.
std::tuple<const Scene*, std::size_t, std::size_t> stageShape() {
    return {&theDirector->runningScene(), theDirector->runningScene().children().size(),
            theDirector->overlay().children().size()};
}

/// Whether a scene came, or a layer was added, since the stage had that shape, or the screen shows.
bool hasOpened(const testing::Driver& driver,
               const std::tuple<const Scene*, std::size_t, std::size_t>& before, const Opening& opening) {
    const auto [scene, layers, overlays] = stageShape();
    return scene != std::get<0>(before) || layers > std::get<1>(before) || overlays > std::get<2>(before) ||
           (!opening.shownWhenOpen.empty() && driver.isShown(opening.shownWhenOpen));
}

/// Seconds that the call takes.
double timed(const std::function<void()>& call) {
    const auto started = std::chrono::steady_clock::now();
    call();
    return secondsSince(started);
}

/// The client's own work from the touch to the first frame on which the screen is painted: the touch's
/// handling and the frames up to that one, not the waits for the centre's answers.
std::optional<double> timeOpening(TimedStage& stage, const Opening& opening, std::vector<double>& popIn) {
    auto& driver = stage.driver();
    const Vec2 at = driver.shown(opening.button).worldBox().centre();
    const auto before = stageShape();
    stage.takeFrames();
    double work = 0;
    std::optional<double> opened;
    stage.afterEachFrame([&] {
        if (opened)
            return;
        work += stage.lastFrame();
        if (hasOpened(driver, before, opening) && stage.lastPainted() > 0)
            opened = work;
    });
    work += timed([&] { theDirector->input().touchBegan(at); });
    driver.wait(testing::Driver::kFrameSeconds);
    work += timed([&] { theDirector->input().touchEnded(at); });
    driver.wait(0.6);
    stage.afterEachFrame({});
    auto frames = stage.takeFrames();
    popIn.insert(popIn.end(), frames.begin(), frames.end());
    driver.settle(2);
    return opened;
}

/// Back to the hall as it was: by the back key, or the close button where that does not do.
bool backToHall(testing::Driver& driver, const std::tuple<const Scene*, std::size_t, std::size_t>& hall,
                const Opening& opening) {
    const auto isBack = [&] { return stageShape() == hall && !hasOpened(driver, hall, opening); };
    for (int attempt = 0; attempt < 4 && !isBack(); ++attempt) {
        if (attempt % 2 == 1 && driver.isShown("close_btn"))
            driver.tap("close_btn");
        else
            driver.back();
        driver.wait(1).settle();
    }
    return isBack();
}

void benchHall() {
    TimedStage stage;
    auto& driver = stage.driver();
    testing::enterHall(driver);
    driver.wait(1).settle();
    stage.takeFrames();
    driver.wait(3);
    const double painted = stage.paintedShare();
    reportFrames("the hall", stage.takeFrames(), painted);
}

void benchOpenings(std::string_view screen) {
    TimedStage stage;
    auto& driver = stage.driver();
    testing::enterHall(driver);
    driver.wait(1).settle();
    const auto hall = stageShape();
    const auto wanted = [&](std::string_view what) { return screen.empty() || what == screen; };

    std::map<std::string_view, std::vector<double>> openings;
    std::vector<double> popIn;
    for (int round = 0; round < kOpeningRounds; ++round)
        for (const auto& opening : kHallScreens) {
            if (!wanted(opening.what) || !driver.isShown(opening.button))
                continue;
            if (const auto seconds = timeOpening(stage, opening, popIn))
                openings[opening.what].push_back(*seconds);
            if (!backToHall(driver, hall, opening))
                return fmt::print("  (the {} did not close; the openings stop there)\n", opening.what);
        }
    reportFrames("opening screens and their pop-in", popIn);
    for (const auto& [button, what, shown] : kHallScreens) {
        if (!wanted(what))
            continue;
        const auto& times = openings[what];
        if (times.empty()) {
            report(fmt::format("open the {}", what), "did not open", "", false);
            continue;
        }
        // A first opening alone has no later ones to show; their median is not 0.
        const double first = times.front();
        const std::optional<double> later =
            times.size() > 1 ? std::optional(median({times.begin() + 1, times.end()})) : std::nullopt;
        report(fmt::format("open the {}", what),
               fmt::format("first {:.1f}, later {} ({} of {})", milliseconds(first),
                           later ? fmt::format("{:.1f} ms", milliseconds(*later)) : "none", times.size(),
                           kOpeningRounds),
               "< 30, < 16 ms", first < kFirstOpenTarget && later && *later < kLaterOpenTarget);
    }
}

/// A list on the screen that scrolls up and down, as the bench drags it, by at least that share of its
/// height: the part of it that is seen, and how far it scrolls. It must be the list that a touch there
/// reaches: the draw order holds what an opaque page covers too, and a list below the page takes no touches.
std::optional<std::pair<Rect, double>> scrollingList(double leastShare) {
    const auto order = theDirector->drawOrder();
    for (const auto& entry : order.entries()) {
        const auto* list = dynamic_cast<const ScrollView*>(entry.node);
        if (!list || entry.isOverlay || !list->isShown() || list->axis() != Axis::Vertical ||
            list->scrollRange() < std::max(1.0, list->size().height * leastShare))
            continue;
        const Rect box = entry.clip ? entry.clip->intersected(list->worldBox()) : list->worldBox();
        const auto touched = Input::nodesAt(box.centre());
        if (!touched.empty() && touched.front()->isWithin(*list))
            return std::pair(box, list->scrollRange());
    }
    return std::nullopt;
}

/// Swipes the page's list up and down and reports the frames; false when it has no such list.
bool benchScrollOn(std::string_view page, double leastShare) {
    TimedStage stage;
    openPage(stage.driver(), page);
    const auto list = scrollingList(leastShare);
    if (!list)
        return false;
    const auto& [box, range] = *list;
    stage.takeFrames();
    // Each swipe runs the list to its end and back, or as far as a finger reaches within it; past its
    // ends a list stands still, which would only pad the figure with frames that paint nothing.
    const Vec2 middle = box.centre();
    const Vec2 reach{0, std::min(box.height * 0.4, range / 2)};
    for (int swipe = 0; swipe < 4; ++swipe)
        stage.driver().drag(middle - reach, middle + reach, 0.25).drag(middle + reach, middle - reach, 0.25);
    const double painted = stage.paintedShare();
    reportFrames(fmt::format("a list scroll ({}, {:.0f} pt)", page, range), stage.takeFrames(), painted);
    return true;
}

void benchScroll() {
    // The shop's items, which scroll a little; then a list that scrolls more than half again its height.
    if (!benchScrollOn("shop/shop_items", 0))
        report("frames: a list scroll (shop/shop_items)", "no list that scrolls", "", false);
    for (const auto* page : {"private/tables", "message/mails", "lobby/room_list"})
        if (benchScrollOn(page, 0.5))
            return;
    report("frames: a long list scroll", "no long list found", "", false);
}

void benchDeal() {
    TimedStage stage;
    auto& driver = stage.driver();
    testing::enterHall(driver);
    testing::TablePlay table(driver);
    if (!table.sitDown(5))
        return report("frames: the deal", "could not sit down", "", false);
    stage.takeFrames();
    std::vector<double> frames;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        if (seed > 1 && !table.sitDown(5, seed))
            break;
        stage.takeFrames();
        if (!table.readyAndDeal())
            break;
        driver.wait(3);
        auto dealt = stage.takeFrames();
        frames.insert(frames.end(), dealt.begin(), dealt.end());
    }
    reportFrames("the deal", frames);
}

void benchWheel() {
    TimedStage stage;
    openPage(stage.driver(), "lottery/wheel");
    stage.takeFrames();
    stage.driver().tap("lottery_btn").wait(7);
    const double painted = stage.paintedShare();
    reportFrames("the wheel", stage.takeFrames(), painted);
}

/// How many frames the window runs in that time on a screen left alone: it runs one when the stage
/// has something due, and none while it waits for input.
int framesLeftAlone(TimedStage& stage, double seconds) {
    int frames = 0;
    for (double passed = 0; passed < seconds;) {
        const double idle = theDirector->idleTime();
        if (!std::isfinite(idle))
            break;
        const double wait = std::max(idle, testing::Driver::kFrameSeconds);
        stage.driver().wait(wait);
        passed += wait;
        ++frames;
    }
    return frames;
}

void benchStillScreens() {
    for (const auto* page : kStillCandidates) {
        TimedStage stage;
        openPage(stage.driver(), page);
        stage.driver().wait(3).settle();
        const int frames = framesLeftAlone(stage, kStillSeconds);
        report(fmt::format("frames in {:.0f} s left alone: {}", kStillSeconds, page),
               fmt::format("{}", frames), "(0 when still)", true);
    }
}

} // namespace

void benchFrames(std::string_view part, std::string_view screen) {
    heading("frames: a frame's step and painting, 1364 x 768, software painting");
    const std::array<std::pair<std::string_view, std::function<void()>>, 6> parts{
        {{"hall", benchHall},
         {"openings", [&] { benchOpenings(screen); }},
         {"scroll", benchScroll},
         {"deal", benchDeal},
         {"wheel", benchWheel},
         {"still", benchStillScreens}}};
    for (const auto& [name, run] : parts)
        if (part.empty() || part == name)
            run();
}

} // namespace veruvu::bench
