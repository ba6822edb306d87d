#pragma once

namespace veruvu {

/// Names the settings dialog "SettingLayer" for the hall's setting plug-in button.
void registerSettingScreens();

} // namespace veruvu
