#pragma once

#include "base/Files.h"
#include "base/Service.h"

#include <vector>

namespace veruvu {

/// Owns the engine's services: files, preferences, scheduler, pictures, layouts and the stage.
/// `theShell`, `theAudio`, `theHttpClient`, `theClock` and `theRandom` are supplied from outside.
class Engine {
public:
    Engine(std::vector<Path> resourceRoots, const Path& dataFolder);
    ~Engine();

    /// Takes everything off the stage. Do this before the services go that exit hooks use.
    void clearStage();

private:
    ServiceScope _services;
    bool _stageCleared = false;
};

} // namespace veruvu
