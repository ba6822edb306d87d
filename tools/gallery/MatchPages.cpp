#include "gallery/MatchPages.h"

#include "support/HallScreens.h"

namespace veruvu::gallery {

namespace {

constexpr int kFillUpRoom = 201;
constexpr int kTimedRoom = 202;
/// How long a timed run takes sign-ups, at most.
constexpr int kTimedLeadLimit = 400;

/// The detail of the fill-up match, as a tap on its row opens it.
void openMatchInfo(testing::Driver& driver) {
    openMatchList(driver);
    driver.tap(fmt::format("match_row_{}", kFillUpRoom)).wait(1).settle();
}

/// Signed up for the timed match, with its start countdown open.
void openMatchPrepare(testing::Driver& driver) {
    openMatchList(driver);
    driver.tap(fmt::format("match_row_{}", kTimedRoom)).wait(1).settle();
    driver.tap("sign_btn").wait(1).settle();
    if (driver.isShown("msgbox_ok_btn"))
        driver.tap("msgbox_ok_btn").settle();
    // The centre's notice a minute before the start opens the countdown.
    const auto dialog = fmt::format("MatchPrepareLayer{}", kTimedRoom);
    for (int waited = 0; waited < kTimedLeadLimit && !driver.isShown(dialog); ++waited)
        driver.wait(1);
    driver.wait(2.2).settle();
}

} // namespace

void addMatchPages(std::vector<Page>& pages) {
    pages.push_back({"match/list", testing::openMatchList});
    pages.push_back({"match/info", openMatchInfo});
    pages.push_back({"match/info_detail", [](testing::Driver& driver) {
                         openMatchInfo(driver);
                         driver.tap("match_info_btn").settle(1);
                     }});
    pages.push_back({"match/list_before_hours", [](testing::Driver& driver) {
                         // Two minutes before the timed match's hours begin, the centre has not opened it.
                         driver.clock().advance(-62 * kSecondsPerMinute);
                         driver.restartApp();
                         openMatchList(driver);
                     }});
    pages.push_back({"match/prepare", openMatchPrepare});
    pages.push_back({"match/timer", [](testing::Driver& driver) {
                         openMatchPrepare(driver);
                         driver.tap("wait_moment_btn").wait(1).settle();
                     }});
}

} // namespace veruvu::gallery
