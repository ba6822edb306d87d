/*
 * Shows the settings dialog and the version dialog that opens from it. Every page goes through
 * openSettings first, and the two version pages differ by one more tap.
 */
#include "gallery/SettingsPages.h"

#include "hall/controller/Openers.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

void openSettings(testing::Driver& driver) {
    logInWithAccount(driver);
    openLayerByName("SettingLayer");
    driver.settle();
}

} // namespace

void addSettingsPages(std::vector<Page>& pages) {
    pages.push_back({"settings/settings", openSettings});
    pages.push_back({"settings/settings_music_off", [](testing::Driver& driver) {
                         openSettings(driver);
                         // on_btn is looked up inside music_img, so the tap cannot land on a
                         // button of that name elsewhere.
                         auto& row = driver.shown("music_img").find("on_btn");
                         // The button's middle in its own coordinates, turned into world
                         // coordinates for tapAt: a button of 80 by 40 is tapped at its local (40,
                         // 20).
                         driver.tapAt(row.convertToWorld({row.size().width / 2, row.size().height / 2}));
                         driver.settle();
                     }});
    pages.push_back({"settings/check_version", [](testing::Driver& driver) {
                         openSettings(driver);
                         driver.tap("check_ver_btn").settle();
                     }});
    pages.push_back({"settings/check_version_current", [](testing::Driver& driver) {
                         openSettings(driver);
                         driver.tap("check_ver_btn").settle().tap("checkver_btn").settle();
                     }});
}

} // namespace veruvu::gallery
