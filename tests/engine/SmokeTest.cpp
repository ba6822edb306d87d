/*
 * Drives the app through a restart and then checks its log.
 */
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

TEST(App, StartsStopsAndStartsAgain) {
    Driver driver;
    driver.restartApp();
    driver.wait(1);
    driver.checkLog();
}

} // namespace veruvu::testing
