#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The message centre with its notices and mails, a mail's detail, the horn and the hall's ticker.
void addMessagePages(std::vector<Page>& pages);

} // namespace veruvu::gallery
