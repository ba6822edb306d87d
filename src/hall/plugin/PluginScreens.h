#pragma once

namespace veruvu {

/// Fills the slots of the halls' plug-in bars and registers the group-join dialog.
void registerPluginScreens();

} // namespace veruvu
