#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

void addPrivatePages(std::vector<Page>& pages);

/// A guest who has just logged in, in the private-table hall with the first login's welcomes closed.
void enterBoxHall(testing::Driver& driver, std::string_view mac = "02:00:00:00:0c:01");

} // namespace veruvu::gallery
