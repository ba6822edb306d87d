#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The card game's kit: cards fanned in a hand and played on the felt, card backs, and the tile views.
void addVazPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
