#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The hall's common screens: dialog, page, toast, reward popup, waiting indicator and message box.
void addCommonPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
