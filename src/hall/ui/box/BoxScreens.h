#pragma once

namespace veruvu {

/// Fills the openers of the private-table hall and its dialogs, and registers the rule screens.
void registerBoxScreens();

} // namespace veruvu
