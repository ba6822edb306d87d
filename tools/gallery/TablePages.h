#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The card table at its seat counts, played by taps on the centre's referee.
void addTablePages(std::vector<Page>& pages);

} // namespace veruvu::gallery
