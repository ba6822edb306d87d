#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The prize exchange with its three pages, the prize details and the receiver address form.
void addPrizePages(std::vector<Page>& pages);

/// Logs in the centre's ready account, whose mobile number is bound, and waits for the login to settle.
void logInWithBoundMobile(testing::Driver& driver);

} // namespace veruvu::gallery
