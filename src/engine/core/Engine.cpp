/*
 * Registers the engine's shared services in one scope and starts the stage last, once the others
 * are in place. Leaving runs the other way: the stage stops first, by an early clearStage or in
 * the destructor, whose body runs before the scope member is destroyed.
 */
#include "engine/core/Engine.h"

#include "engine/core/Scheduler.h"
#include "engine/graphics/RecentTexts.h"
#include "engine/graphics/Textures.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileSaver.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

namespace veruvu {

Engine::Engine(std::vector<Path> resourceRoots, const Path& dataFolder) {
    // First, so that it goes last, once whatever saves through it is gone.
    _services.add<FileSaver>(theFileSaver);
    _services.add<Resources>(theResources, std::move(resourceRoots), dataFolder / "files");
    _services.add<Preferences>(thePreferences, dataFolder / "preferences.json");
    _services.add<Textures>(theTextures);
    _services.add<RecentTexts>(theRecentTexts);
    _services.add<LayoutLoader>(theLayoutLoader);
    _services.add<Scheduler>(theScheduler);
    _services.add<Director>(theDirector).start();
}

Engine::~Engine() {
    clearStage();
}

void Engine::clearStage() {
    // The flag is set before the stop, so the destructor does nothing after an earlier call.
    if (!std::exchange(_stageCleared, true))
        theDirector->stop();
}

} // namespace veruvu
