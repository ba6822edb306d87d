/*
 * Declares what adds the private table pages to the gallery list.
 */
#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addPrivatePages(std::vector<Page>& pages);

} // namespace veruvu::gallery
