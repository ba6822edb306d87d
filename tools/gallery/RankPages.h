#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The rank boards and the motto editor.
void addRankPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
