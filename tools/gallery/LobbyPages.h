#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addLobbyPages(std::vector<Page>& pages);

/// A guest who has just logged in, in the main hall with its daily pop-ups closed.
void enterHall(testing::Driver& driver);

/// Logs in as the guest of that device address, in the hall with the first login's welcomes closed.
void logInAsGuestOf(testing::Driver& driver, std::string_view macAddress);
/// The same with one of the centre's ready accounts, whose password is the ready one.
void logInWithAccount(testing::Driver& driver, std::string_view account = "veruvu");

/// Closes the daily pop-ups of a first login and steps through the first-login guide into the hall.
void closeHallWelcomes(testing::Driver& driver);

} // namespace veruvu::gallery
