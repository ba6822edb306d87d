#pragma once

namespace veruvu {

/// Fills the openers of the match list, the match dialogs and the floating countdown, and gives the hall
/// data its maker of match room daemons.
void registerMatchScreens();

} // namespace veruvu
