#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The shop page and its tabs, the recharge dialogs, the payment chooser and the item details.
void addShopPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
