#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The activity centre on each of its pages.
void addActivityPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
