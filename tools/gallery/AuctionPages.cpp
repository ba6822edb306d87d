#include "gallery/AuctionPages.h"

namespace veruvu::gallery {

void addAuctionPages(std::vector<Page>&) {}

} // namespace veruvu::gallery
