/*
 * Declares what adds the hall's own pages to the gallery list.
 */
#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addLobbyPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
