#pragma once

#include "gallery/Gallery.h"

namespace veruvu::gallery {

/// The private table of the card game: its bar and counter, rules, a dismissal vote, the players'
/// positions and the final results, at four, five and six seats.
void addBoxPages(std::vector<Page>& pages);

} // namespace veruvu::gallery
