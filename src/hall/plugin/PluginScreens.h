#pragma once

namespace veruvu {

/// Fills the slots of the halls' plug-in bars, and registers the main hall's by name.
void registerPluginScreens();

} // namespace veruvu
