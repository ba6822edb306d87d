/*
 * Shows the two lottery wheels at rest, one of them turning, and their popups. Every page is made
 * by wheel, which returns an opener that logs in, puts the wheel on screen, waits 1.5 seconds and
 * then runs an optional last step.
 */
#include "gallery/LotteryPages.h"

#include "hall/controller/Openers.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

constexpr int kOrdinary = 0;
constexpr int kCollection = 1;

/// A wheel of that kind, its winners on the way, then `then` done to it.
std::function<void(testing::Driver&)> wheel(int type, std::function<void(testing::Driver&)> then = {}) {
    // Both values are kept in the closure, as the opener runs after wheel has returned.
    return [type, then = std::move(then)](testing::Driver& driver) {
        logInWithAccount(driver);
        addToRunningScene(theScreenOpeners->lotteryLayer(type));
        driver.wait(1.5);
        // An empty function means a wheel left as it is; calling it would throw
        // std::bad_function_call.
        if (then)
            then(driver);
    };
}

} // namespace

void addLotteryPages(std::vector<Page>& pages) {
    pages.push_back({"lottery/wheel", wheel(kOrdinary)});
    pages.push_back({"lottery/wheel_turning",
                     wheel(kOrdinary, [](testing::Driver& driver) { driver.tap("lottery_btn").wait(4.2); })});
    pages.push_back({"lottery/rules",
                     wheel(kOrdinary, [](testing::Driver& driver) { driver.tap("rule_btn").wait(0.5); })});
    pages.push_back({"lottery/approaches", wheel(kOrdinary, [](testing::Driver& driver) {
                         driver.tap("approach_btn").wait(0.5);
                     })});
    pages.push_back({"lottery/collection_wheel", wheel(kCollection)});
    pages.push_back({"lottery/collection_rules",
                     wheel(kCollection, [](testing::Driver& driver) { driver.tap("rule_btn").wait(0.5); })});
}

} // namespace veruvu::gallery
