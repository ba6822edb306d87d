#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The auction house's three pages and its trade dialogs.
void addAuctionPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
