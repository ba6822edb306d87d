#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addMatchPages(std::vector<Page>& pages);

/// The match list of a guest just logged in, over the main hall.
void openMatchList(testing::Driver& driver);

} // namespace veruvu::gallery
