/*
 * Declares what adds the match screens to the gallery list.
 */
#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addMatchPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
