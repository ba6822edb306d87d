#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The activity centre on each of its pages.
void addActivityPages(std::vector<Page>& pages);

/// Opens the activity centre over the hall of a player who has played `hands` hands today.
void openActivityCentre(testing::Driver& driver, int hands = 0);

} // namespace veruvu::gallery
