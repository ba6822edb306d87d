#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The bank's login and its two pages.
void addBankPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
