#pragma once

#include "support/Driver.h"

namespace veruvu::testing {

constexpr std::string_view kBlackFive = "game_node_10";
/// Its stakes are high enough that any hand changes the shortened wealth the hall shows.
constexpr std::string_view kMiddleRoom = "room_btn_103";
/// How long a hand of computer players and a trustee takes at most, in virtual seconds.
constexpr double kHandLimit = 600;

/// Logs in as the guest of this device by the login's buttons, as the player does on each start, agreeing
/// to the agreement when it is asked, and waits for the hall.
inline void logInByTaps(Driver& driver) {
    driver.settle();
    if (driver.isShown("guest_login_btn")) {
        driver.tap("guest_login_btn").settle(1);
        if (driver.isShown("AgreementLayer")) {
            driver.tap("confirm_btn").settle();
            driver.tap("guest_login_btn").settle(1);
        }
        if (driver.isShown("msgbox_ok_btn"))
            driver.tap("msgbox_ok_btn");
    }
    driver.wait(2).settle();
}

/// Leaves the table by its menu, as a player does between hands.
inline void leaveTable(Driver& driver) {
    driver.tap("btn_menu").settle(1).tap("btn_exit").wait(1).settle();
    driver.waitFor("RoomScene", 10);
}

/// From the hall: sits down in the middle room, leaves the player's turns to the trustee while the computer
/// players play theirs, and goes back to the room list once the hand is over.
inline void playAHandInTheMiddleRoom(Driver& driver) {
    driver.tap(kBlackFive).wait(1).settle().waitFor("RoomScene", 0);
    driver.tap(kMiddleRoom).wait(1).settle();
    driver.waitFor("button_ready", 10).tap("button_ready").wait(1).settle();
    driver.waitFor("hand_cards", 10);
    driver.tap("btn_menu").settle(1).tap("btn_tuoguan").settle(1);
    // The result pops in from a speck: the player taps its button once it has landed.
    driver.waitFor("button_continue", kHandLimit).settle(2).tap("button_continue").settle(1);
    leaveTable(driver);
}

} // namespace veruvu::testing
