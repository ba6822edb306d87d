#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The user centre and the account dialogs, the in-app web view and the share chooser.
void addAccountPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
