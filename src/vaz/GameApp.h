#pragma once

#include "engine/scene/Director.h"
#include "vaz/core/ModuleRegist.h"

#include <map>
#include <memory>
#include <string>

namespace veruvu::vaz {

class DataCenter;
class EventCenter;

/// One run of the card game: it owns the data centre and the event centre, binds the host's callbacks
/// through the event centre, shows the play scene, and on release lets go of everything it loaded.
class GameApp final : public Module {
public:
    static constexpr std::string_view kFrameworkVersion = "1.0.1";

    GameApp();

    void startGame();
    /// Builds the centres and binds the host's callbacks.
    bool initApp();
    void onInitFinished();
    void showGamePlayScene(Transition transition);

    DataCenter* getDataInstance() const { return _dataCenter.get(); }
    EventCenter* getEventInstance() const { return _eventCenter.get(); }
    /// Asks the host runtime to end the game; the play scene's exit then releases this instance.
    void exitGame();
    /// Drops the centres, which clears their host callbacks, and unloads every module recorded.
    void release();
    std::string_view getFrameworkVersion() const { return kFrameworkVersion; }

    /// Full module name to whether it is loaded through the registry now.
    std::map<std::string, bool>& loadRecords() { return _loadRecords; }

private:
    void loadGameRes() {}
    void purgeApp();

    std::shared_ptr<DataCenter> _dataCenter;
    std::shared_ptr<EventCenter> _eventCenter;
    std::map<std::string, bool> _loadRecords;
};

} // namespace veruvu::vaz
