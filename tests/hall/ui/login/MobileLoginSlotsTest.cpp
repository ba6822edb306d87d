#include "hall/ui/login/MobileLoginSlots.h"

#include "engine/storage/Preferences.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

namespace Slots = MobileLoginSlots;

TEST(MobileLoginSlots, NumbersKeepTheirSlotsAndFreedSlotsAreReused) {
    Driver driver;
    driver.startApp();
    EXPECT_EQ(Slots::save("13800000001", "old"), 1);
    EXPECT_EQ(Slots::save("13800000002", "b"), 2);
    // A number saved again keeps its slot, so no stale token is found before the fresh one.
    EXPECT_EQ(Slots::save("13800000001", "fresh"), 1);
    EXPECT_EQ(Slots::tokenOf(*Slots::find("13800000001")), "fresh");

    Slots::clear(1);
    EXPECT_EQ(Slots::save("13800000003", "c"), 1);
    EXPECT_EQ(Slots::count(), 2);
    Slots::markLast("13800000002");
    EXPECT_EQ(Slots::last(), 2);

    // Tokens are secrets: the preference file never holds one.
    EXPECT_EQ(thePreferences->getString("mobile-token-1"), "");
    driver.restartApp();
    EXPECT_EQ(Slots::tokenOf(1), "c");
    EXPECT_EQ(Slots::filled().size(), 2u);
}

} // namespace

} // namespace veruvu::testing
