#pragma once

#include "base/Service.h"
#include "host/Plaza.h"

#include <map>
#include <string>
#include <vector>

namespace veruvu::testing {

/// Stands in front of the app's plaza controller for as long as it lives: it writes down the private-table
/// requests that the screens send, then passes every call on, so the centre still answers them.
class RecordingPlaza final : public PlazaController {
public:
    struct Create {
        int gameId, rounds, baseScore;
        std::string options;
        int duration, payRule, chairCount;
        bool canStart;
    };

    RecordingPlaza() : _real(*thePlazaController) { _scope.bind(thePlazaController, *this); }

    std::vector<Create> creates;
    std::vector<int> entries;
    /// Packages in place of the centre's, as a centre that hosts these games would have them.
    std::map<int, GameAppInfo> extraApps;

    /// A built-in package for each of these games.
    void offerGames(std::initializer_list<int> games) {
        for (int gameId : games)
            extraApps[gameId] = {
                .gameId = gameId, .builtIn = true, .installed = true, .appUpdateChecked = true};
    }

    void tryCreateGameBox(int gameId, int rounds, int baseScore, std::string_view options, int duration,
                          int payRule, int chairCount, bool canStart) override {
        creates.push_back(
            {gameId, rounds, baseScore, std::string(options), duration, payRule, chairCount, canStart});
        _real.tryCreateGameBox(gameId, rounds, baseScore, options, duration, payRule, chairCount, canStart);
    }
    void tryEnterGameBox(int boxCode) override {
        entries.push_back(boxCode);
        _real.tryEnterGameBox(boxCode);
    }

    void connectPlaza() override { _real.connectPlaza(); }
    void loginPlaza() override { _real.loginPlaza(); }
    bool isPlazaInitFinished() const override { return _real.isPlazaInitFinished(); }
    int getReconnectTimes() const override { return _real.getReconnectTimes(); }
    void saveAccount() override { _real.saveAccount(); }
    void setUserInfoForPlugin() override { _real.setUserInfoForPlugin(); }
    std::string getSerialId(std::string_view mac) const override { return _real.getSerialId(mac); }
    std::string getUserPassword(std::string_view password) const override {
        return _real.getUserPassword(password);
    }
    std::string getVersion() const override { return _real.getVersion(); }
    PlazaAppInfo getPlazaAppInfo() const override { return _real.getPlazaAppInfo(); }
    bool is64bit() const override { return _real.is64bit(); }
    const GameAppInfo* getGameAppInfo(int gameId) override {
        const auto extra = extraApps.find(gameId);
        return extra == extraApps.end() ? _real.getGameAppInfo(gameId) : &extra->second;
    }
    void checkUpdateGame(int gameId) override { _real.checkUpdateGame(gameId); }
    void updateGameApp(const GameAppInfo& app) override { _real.updateGameApp(app); }
    void resetRemoteAssets() override { _real.resetRemoteAssets(); }
    void setSelectGameId(int gameId) override { _real.setSelectGameId(gameId); }
    int getBoxId() const override { return _real.getBoxId(); }
    void swithToHallScene() override { _real.swithToHallScene(); }

private:
    PlazaController& _real;
    ServiceScope _scope;
};

} // namespace veruvu::testing
