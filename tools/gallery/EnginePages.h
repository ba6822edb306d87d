#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The engine's own showcase: a dialog built only from a layout file and the theme.
void addEnginePages(std::vector<Page>& pages);

} // namespace veruvu::gallery
