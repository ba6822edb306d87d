#pragma once

namespace veruvu {

/// Registers the activity centre under the names that the daily pop-ups and the plug-in bar use.
void registerActivityScreens();

} // namespace veruvu
