#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The prize exchange with its three pages, the prize details and the receiver address form.
void addPrizePages(std::vector<Page>& pages);

/// Logs in the centre's ready account, whose mobile number is bound, waits for the login to settle and leaves
/// an empty scene, so that only the screen that a test opens is shown.
void logInWithBoundMobile(testing::Driver& driver);

} // namespace veruvu::gallery
