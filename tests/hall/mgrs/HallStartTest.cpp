/*
 * A Driver runs the whole app here, and the test reads the hall's global services as true or false
 * while the app is started, stopped and started again.
 */
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

TEST(HallStart, TheHallsServicesLiveExactlyAsLongAsTheApp) {
    Driver driver;
    EXPECT_TRUE(theHallEventMgr && theHallDataMgr && theVqClientLogic);
    driver.stopApp();
    EXPECT_FALSE(theHallEventMgr || theHallDataMgr || theVqClientLogic);
    driver.startApp();
    driver.wait(1);
    EXPECT_TRUE(theHallEventMgr);
    driver.checkLog();
}

} // namespace veruvu::testing
