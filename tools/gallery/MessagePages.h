#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// Lets the hall's ticker play out what it has queued, so that the next line starts on an empty bar.
void waitForIdleTicker(testing::Driver& driver);

/// The message centre with its notices and mails, a mail's detail, the horn and the hall's ticker.
void addMessagePages(std::vector<Page>& pages);

} // namespace veruvu::gallery
