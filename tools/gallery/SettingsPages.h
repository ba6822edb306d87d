#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The settings dialog and the version dialog before and after a check.
void addSettingsPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
