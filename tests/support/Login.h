#pragma once

#include "support/Driver.h"

#include <string_view>

namespace veruvu::testing {

/// The centre's ready-made account, which every start of a fresh folder makes.
inline constexpr std::string_view kReadyAccount = "veruvu";
inline constexpr std::string_view kReadyPassword = "veruvu123";

/// Logs in as the guest of that device address the way the login scene's guest button does, without
/// the scene, and lets two seconds pass for the login's answers. The hall then stands with the pop-ups of
/// the day, unless the test replaced it.
Driver& connectAsGuestOf(Driver& driver, std::string_view macAddress);

/// Logs in with the ready-made account's name and password, as the login screen would, and lets the login's
/// answers arrive. Whether it worked is for the caller to check.
void logInReadyAccount(Driver& driver);

/// A guest who has just logged in, in the main hall with its daily pop-ups closed.
void enterHall(Driver& driver);

/// Logs in as the guest of that device address, in the hall with the first login's welcomes closed.
void logInAsGuestOf(Driver& driver, std::string_view macAddress);
/// The same with one of the centre's ready accounts, whose password is the ready one.
void logInWithAccount(Driver& driver, std::string_view account = "veruvu");

/// Closes the daily pop-ups of a first login and steps through the first-login guide into the hall.
void closeHallWelcomes(Driver& driver);

/// A guest who has just logged in, in the private-table hall with the first login's welcomes closed.
void enterBoxHall(Driver& driver, std::string_view mac = "02:00:00:00:0c:01");

/// Logs in the centre's ready account, whose mobile number is bound, waits for the login to settle and leaves
/// an empty scene, so that only the screen that a test opens is shown.
void logInWithBoundMobile(Driver& driver);

} // namespace veruvu::testing
