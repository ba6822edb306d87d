#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addLobbyPages(std::vector<Page>& pages);

/// A guest who has just logged in, in the main hall with its daily pop-ups closed.
void enterHall(testing::Driver& driver);

/// Closes the daily pop-ups of a first login and steps through the first-login guide into the hall.
void closeHallWelcomes(testing::Driver& driver);

} // namespace veruvu::gallery
