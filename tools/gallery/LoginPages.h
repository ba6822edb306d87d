/*
 * Declares what adds the login screens to the gallery list.
 */
#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addLoginPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
