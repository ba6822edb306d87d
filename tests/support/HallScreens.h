#pragma once

#include "support/Driver.h"

namespace veruvu::testing {

/// Opens the activity centre over the hall of a player who has played `hands` hands today.
void openActivityCentre(Driver& driver, int hands = 0);

/// The match list of a guest just logged in, over the main hall.
void openMatchList(Driver& driver);

/// Lets the hall's ticker play out what it has queued, so that the next line starts on an empty bar.
void waitForIdleTicker(Driver& driver);

} // namespace veruvu::testing
