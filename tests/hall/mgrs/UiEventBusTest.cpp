/*
 * Pins down whom the UI event bus calls when callbacks subscribe, unsubscribe, destroy owners or
 * publish again in the middle of a publication. Callbacks add to one shared list, and a
 * publication has finished when sendUiHandler returns, so the tests compare the list straight
 * away. Subscriptions belong to an owner object together with an event id.
 */
#include "hall/mgrs/UiEventBus.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veruvu::testing {

namespace {

// kScore hands its callbacks an int, kPing nothing.
constexpr Event<int> kScore{7};
constexpr Event<> kPing{8};

struct Owner : Tracked {};

class UiEventBusTest : public ::testing::Test {
protected:
    UiEventBusTest() { _scope.bind(theLogSink, log); }

    /// Subscribes an owner that notes its name and the payload.
    void listen(const Owner& owner, const std::string& name) {
        bus.registerUiHandler(
            kScore, owner, [this, name](int score) { heard.push_back(name + " " + std::to_string(score)); });
    }

    RecordingLog log;
    UiEventBus bus;
    std::vector<std::string> heard;

private:
    // Declared after log, so it is destroyed before the log that it binds.
    ServiceScope _scope;
};

TEST_F(UiEventBusTest, AnOwnerKeepsItsFirstCallbackAndEveryOwnerHearsEachPublicationOnce) {
    Owner first, second;
    listen(first, "first");
    // The same owner and event again: this callback is dropped and the first one stays, so "again"
    // is never heard.
    listen(first, "again");
    listen(second, "second");

    bus.sendUiHandler(kScore, 3);

    // Sorted because the order in which owners are called is not part of what is tested.
    std::ranges::sort(heard);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 3", "second 3"}));
}

TEST_F(UiEventBusTest, APublicationCallsWhomItFoundThoughAnEarlierCallbackUnsubscribedThem) {
    Owner a, b;
    // Whichever runs first drops the other; the other is still called this once.
    bus.registerUiHandler(kScore, a, [&](int) { heard.push_back("a"), bus.removeUiHandler(b); });
    bus.registerUiHandler(kScore, b, [&](int) { heard.push_back("b"), bus.removeUiHandler(a); });

    // Both are called, and each removes the other, so the next publication finds nobody.
    bus.sendUiHandler(kScore, 1);
    EXPECT_EQ(heard.size(), 2u);

    heard.clear();
    bus.sendUiHandler(kScore, 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiEventBusTest, AnOwnerDestroyedDuringAPublicationIsNotCalled) {
    auto a = std::make_unique<Owner>();
    auto b = std::make_unique<Owner>();
    // Whichever runs first destroys the other.
    bus.registerUiHandler(kScore, *a, [&](int) { heard.push_back("a"), b.reset(); });
    bus.registerUiHandler(kScore, *b, [&](int) { heard.push_back("b"), a.reset(); });

    bus.sendUiHandler(kScore, 1);

    // Unlike an owner that was merely unsubscribed, a destroyed one is skipped even in the
    // publication under way. The survivor keeps its subscription.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(bus.subscriberCount(kScore.id), 1u);
}

// An optional builds its value in place, so the second owner has the address of the first. A bus
// that knew owners by address alone would still call "old" for the ping.
TEST_F(UiEventBusTest, ANewOwnerAtADestroyedOwnersAddressInheritsNothing) {
    std::optional<Owner> slot;
    slot.emplace();
    bus.registerUiHandler(kPing, *slot, [&] { heard.push_back("old"); });
    slot.reset();
    slot.emplace();
    bus.registerUiHandler(kScore, *slot, [&](int) { heard.push_back("new"); });

    bus.sendUiHandler(kPing);
    bus.sendUiHandler(kScore, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"new"}));
}

TEST_F(UiEventBusTest, SubscribingDuringAPublicationTakesEffectAtTheNext) {
    Owner early, late;
    bus.registerUiHandler(kScore, early, [&](int) { listen(late, "late"); });
    bus.sendUiHandler(kScore, 1);
    EXPECT_TRUE(heard.empty());
    // The early callback subscribes the late owner once more here, which changes nothing, so "late
    // 2" is heard just once.
    bus.sendUiHandler(kScore, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"late 2"}));
}

TEST_F(UiEventBusTest, RemovingDropsOneOrAllSubscriptionsAndIgnoresWhatIsNotThere) {
    Owner owner, stranger;
    bus.removeUiHandler(stranger);
    bus.removeUiHandler(stranger, kScore.id);
    for (int id = 100; id < 105; ++id)
        bus.registerUiHandler(Event<>{id}, owner, [&] { heard.push_back("called"); });
    bus.removeUiHandler(owner, 999);
    bus.removeUiHandler(owner, 100);
    // Event 100 has lost its subscription and 101 still has one, which makes one call in all.
    bus.sendUiHandler(Event<>{100});
    bus.sendUiHandler(Event<>{101});
    EXPECT_EQ(heard.size(), 1u);

    bus.removeUiHandler(owner);
    // With all subscriptions gone the five publications add nothing, and the count stays at 1.
    for (int id = 100; id < 105; ++id)
        bus.sendUiHandler(Event<>{id});
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UiEventBusTest, APublicationWithoutSubscribersIsLoggedAndDropped) {
    bus.sendUiHandler(Event<>{22});
    EXPECT_TRUE(log.contains("ui messange eventid is not register 22"));
}

TEST_F(UiEventBusTest, AnInnerPublicationRunsToItsEndInsideTheOuterCallback) {
    Owner outer, inner;
    bus.registerUiHandler(kPing, outer, [&] {
        heard.push_back("outer in");
        // The nested call returns only after its subscribers have run, so "inner 5" lands between
        // the two outer notes.
        bus.sendUiHandler(kScore, 5);
        heard.push_back("outer out");
    });
    listen(inner, "inner");
    bus.sendUiHandler(kPing);
    EXPECT_EQ(heard, (std::vector<std::string>{"outer in", "inner 5", "outer out"}));
}

} // namespace

} // namespace veruvu::testing
