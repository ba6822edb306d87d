#pragma once

#include "base/Tracked.h"
#include "host/Rooms.h"

namespace veruvu::local {

/// Starts and ends the game modules. The centre ships none that it could start yet, so a start is
/// answered, on a later frame, as one that did not happen.
class LocalGameAppRuntime final : public GameAppRuntime, public Tracked {
public:
    explicit LocalGameAppRuntime(PlazaSession& session) : _session(session) {}

    PlazaSession& GetPlazaSession() override { return _session; }
    bool IsStarted() const override { return false; }
    RoomSession* GetRoomSession() override { return nullptr; }
    void StartCustomRoomScene(const GameAppInfo& app, const GameTreeNode& game) override;
    void StartReplay(const GameAppInfo& app, std::string_view file) override;
    /// Nothing runs that could end.
    void Exit() override {}
    void _Reset() override {}

private:
    void refuseStart(int gameId);

    PlazaSession& _session;
};

} // namespace veruvu::local
