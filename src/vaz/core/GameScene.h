#pragma once

#include "engine/scene/Layer.h"
#include "host/RoomRecords.h"

#include <optional>
#include <string>

namespace veruvu::vaz {

class DataCenter;
class GameApp;

/// The base layer of the play scene: it starts the device modules, makes the game's first request to the
/// table once the scene is on screen, shows failed sit-downs and room messages, keeps the text of a kick,
/// leaves the game when the local player has lost the seat, and releases the game when it leaves the stage.
class GameScene final : public Layer {
public:
    static std::shared_ptr<GameScene> create() { return make<GameScene>(); }

    void addGameRootView(std::shared_ptr<Node> view) { addChild(std::move(view), 1); }
    /// With a text, a box whose OK leaves the game; without one the game is left at once.
    void showExitMsg(const std::optional<std::string>& text = {});

private:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;
    void onKeyBack(KeyEvent& event) override { event.stopPropagation(); }

    void onUserKicked(const std::string& text, bool isMe);
    void onSitResult(int code);
    void onRoomMessage(int type, int flags, const std::string& text);
    void onUserLeft(const RoomUser& user);

    /// Null once the game is released.
    DataCenter* dataCenter() const;

    /// The game this scene was built for: its exit releases that one, whatever has started since.
    std::weak_ptr<GameApp> _game;
    std::optional<std::string> _kickText;
};

} // namespace veruvu::vaz
