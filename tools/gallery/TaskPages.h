/*
 * Declares the function that adds the task pages to the gallery.
 */
#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addTaskPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
