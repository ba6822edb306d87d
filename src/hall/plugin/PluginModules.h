#pragma once

#include "hall/config/ConfigRecords.h"
#include "hall/plugin/PluginBtnLayer.h"
#include "host/ConfigEnums.h"

#include <memory>

namespace veruvu {

/// The button layer of the module at that path, as the client logic builds it from a plug-in's name for
/// this build; null for a path that no compiled-in button has.
std::shared_ptr<PluginBtnLayer> loadPluginModule(std::string_view modulePath);

/// A fresh button layer for a bar's entry; null for an entry without a name or without a module.
std::shared_ptr<PluginBtnLayer> instantiatePlugin(const PluginEntry& entry);

/// Whether the entry may show in that hall.
bool isForHall(const PluginEntry& entry, ConfigHallSceneType hall);

/// The entry is for the hall, and a fresh button of it, asked now, shows.
bool isOffered(const PluginEntry& entry, ConfigHallSceneType hall, PluginBtnLayer& button);

} // namespace veruvu
