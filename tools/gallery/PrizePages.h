#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The prize exchange with its three pages, the prize details and the receiver address form.
void addPrizePages(std::vector<Page>& pages);

} // namespace veruvu::gallery
