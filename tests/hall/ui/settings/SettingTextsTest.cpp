/*
 * Checks the game list handed to the help page and the version line of the settings.
 */
#include "hall/ui/settings/CheckVerLayer.h"
#include "hall/ui/settings/SettingLayer.h"

#include <gtest/gtest.h>

namespace veruvu {

TEST(SettingTextsTest, TheHelpPageListsAtMostFourGames) {
    EXPECT_EQ(helpPageGameList({}), "");
    // Each of the first three ids brings a separator after it, even when no id follows; the fourth
    // brings none and ends the list.
    EXPECT_EQ(helpPageGameList({101, 102, 103}), "101&102&103&");
    EXPECT_EQ(helpPageGameList({101, 102, 103, 104}), "101&102&103&104");
    EXPECT_EQ(helpPageGameList({101, 102, 103, 104, 105}), "101&102&103&104");
}

TEST(SettingTextsTest, TheDesktopBuildShowsItsOwnAppVersion) {
    EXPECT_EQ(versionInfoText(false, "3.1.0", "2.0", "3.1.0.1"), "App v3.1.0  Plaza v2.0  Res v3.1.0.1");
    // With the flag set, the given app version 3.1.0 is ignored and only that part of the line
    // changes.
    EXPECT_EQ(versionInfoText(true, "3.1.0", "2.0", "3.1.0.1"), "App v3.3.4  Plaza v2.0  Res v3.1.0.1");
}

} // namespace veruvu
