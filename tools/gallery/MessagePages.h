#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// Logs a guest of that device in and lets the login's answers arrive, without leaving the scene shown.
void logInAsGuestOf(testing::Driver& driver, std::string_view macAddress);

/// Lets the hall's ticker play out what it has queued, so that the next line starts on an empty bar.
void waitForIdleTicker(testing::Driver& driver);

/// The message centre with its notices and mails, a mail's detail, the horn and the hall's ticker.
void addMessagePages(std::vector<Page>& pages);

} // namespace veruvu::gallery
