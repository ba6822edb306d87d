#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// Both wheels at rest and turning, their rules and the ways to more draws.
void addLotteryPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
