#pragma once

#include "hall/config/ConfigRecords.h"
#include "host/Records.h"

namespace veruvu {

class Label;
class Node;

// What the cells of the shop's lists have in common.

/// Shows the pack's bonus in the cell's "extra_label", with its unit picture, or hides the label. A bonus of
/// "0" shows only where `zeroShows`.
void showBonus(Node& cell, const RechargePack& pack, bool zeroShows = false);

/// The item's own picture, or `fallback` when there is none.
std::string itemPicture(const ItemPrototype& item, std::string_view fallback);

/// An amount in ten-thousands or hundred-millions, with the unit pictures beside it shown to match.
void showAmount(Label& label, Node* wan, Node* yi, Amount amount);

/// The items that the shop lists: those on sale, but not the rename card for a player of the chat app, to
/// whom the centre gives a name of its own, unless the server lets such players rename.
std::vector<const ItemPrototype*> itemsOnSale();

} // namespace veruvu
