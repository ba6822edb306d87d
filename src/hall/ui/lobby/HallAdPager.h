#pragma once

#include "hall/config/ConfigRecords.h"

#include <vector>

namespace veruvu {

class Node;

/// Fills the hall's ad panel: one page per ad with a dot below, the shown page's dot lit. With more than
/// one ad the pages turn by themselves every `repeatSeconds`, until the panel goes.
void initAdsPanel(Node& adPanel, const std::vector<AdEntry>& ads, double repeatSeconds);

/// What a tap on an ad does: an app link runs, else the hall screen that the ad names opens.
void onAdClicked(const AdEntry& ad);

} // namespace veruvu
