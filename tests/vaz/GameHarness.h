#pragma once

#include "host/Rooms.h"
#include "local/room/LocalGameAppRuntime.h"
#include "support/Driver.h"
#include "vaz/GameApp.h"
#include "vaz/VazMain.h"
#include "vaz/core/control/EventDefine.h"
#include "vaz/share/GameMessages.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

using vaz::theVq;

/// A referee that sends a table between hands and keeps what it was told; tests queue its answers.
class StandInReferee final : public local::TableReferee {
public:
    struct Shared {
        std::vector<std::uint16_t> received;
        std::vector<local::TableMessage> outbox;
        int hands = 0;
    };
    explicit StandInReferee(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}

    void startHand() override { ++_shared->hands; }
    void receive(std::uint16_t, std::uint16_t subOpcode, std::span<const std::uint8_t>) override {
        _shared->received.push_back(subOpcode);
    }
    void timeOut() override {}
    local::TableMessage sceneFor(std::uint16_t chair, std::uint16_t) const override {
        vaz::GameSceneMessage scene;
        scene.totals.assign(scene.playerCount, 0);
        scene.wins = scene.draws = scene.losses = std::vector<std::int8_t>(scene.playerCount, 0);
        return {
            .chair = chair, .subOpcode = 0, .body = vaz::encodeScene(0, scene), .scene = true, .phase = 0};
    }
    std::vector<local::TableMessage> takeOutbox() override { return std::exchange(_shared->outbox, {}); }
    /// A hand that the stand-in started never ends by itself.
    bool handInProgress() const override { return _shared->hands > 0; }
    std::uint16_t waitingChair() const override { return kNobody; }
    bool trustee(std::uint16_t) const override { return false; }
    void setWealth(std::uint16_t, std::int64_t) override {}
    std::int64_t lastScore(std::uint16_t) const override { return 0; }

private:
    std::shared_ptr<Shared> _shared;
};

/// Stands in for the table's root view: it counts what reaches it by name.
class CountingRootView final : public Node {
public:
    std::vector<std::string> heard;

private:
    void onCreate() override {
        setName("test_root_view");
        listen(vaz::EventDefine::E_SIT_RESULT,
               [this](int code) { heard.push_back(fmt::format("sit {}", code)); });
        listen(vaz::EventDefine::E_USER_COME, [this] { heard.push_back("come"); });
        listen(vaz::EventDefine::E_FRAME_INIT, [this] { heard.push_back("frame init"); });
        listen(vaz::EventDefine::E_USER_READY, [this] { heard.push_back("ready"); });
        listen(vaz::EventDefine::E_USER_KICKED,
               [this](const std::string&, bool isMe) { heard.push_back(fmt::format("kicked {}", isMe)); });
        listen(vaz::EventDefine::E_USER_LEFT, [this] { heard.push_back("left"); });
        listen(vaz::EventDefine::E_USER_CHAT,
               [this](const RoomUser&, const std::string& text) { heard.push_back("chat " + text); });
    }
};

/// The real app with the card game's table view replaced by a counting one, and a stand-in referee.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        driver.startApp();
        theVq->provide("vaz.game.views.RootLayer", [] {
            return std::make_shared<vaz::ClassModule<Node>>([] { return make<CountingRootView>(); });
        });
        runtime().setRefereeFactory([shared = referee](const local::TableRules&) {
            return std::make_unique<StandInReferee>(shared);
        });
        // In place of the hall's own, which wants the hall's music service.
        runtime().RegisterScriptHandler(GameAppRuntime::EventType::EVENT_EXIT_APP, [this] { ++exits; });
        // The hall's scene, which a player who has not logged in does not have, comes back as a plain one.
        thePlazaController->RegisterScriptHandler(PlazaController::EventType::EVENT_SWITCH_HALL_SCENE,
                                                  [this] {
                                                      ++switches;
                                                      theDirector->replaceScene(make<Scene>());
                                                  });
    }

    local::LocalGameAppRuntime& runtime() {
        return dynamic_cast<local::LocalGameAppRuntime&>(*theGameAppRuntime);
    }

    bool start(local::TableRules rules = {}, std::uint32_t roomOption = 0) {
        RoomUser me{.id = 7, .nickName = "玩家"};
        const bool started = runtime().startGame("vaz", GameRoom{.gameId = 299, .roomOption = roomOption},
                                                 101, std::move(rules), me);
        driver.settle();
        return started;
    }

    CountingRootView* rootView() { return dynamic_cast<CountingRootView*>(driver.find("test_root_view")); }

    Driver driver;
    int exits = 0;
    int switches = 0;
    std::shared_ptr<StandInReferee::Shared> referee = std::make_shared<StandInReferee::Shared>();
};

} // namespace veruvu::testing
