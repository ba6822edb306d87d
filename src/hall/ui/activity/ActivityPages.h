#pragma once

#include "engine/scene/Node.h"
#include "hall/config/ConfigRecords.h"

namespace veruvu {

/// The page of an activity, built from the tab's entry by the page number `pageType`; null for a number
/// that has no page.
NodePtr makeActivityPage(int pageType, const ActivityEntry& entry);

} // namespace veruvu
