/*
 * Declares what adds the hall bar and popup pages.
 */
#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addPluginPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
