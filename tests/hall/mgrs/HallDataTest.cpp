/*
 * These tests cover what theHallDataMgr keeps between host events: the daemons of match rooms, the
 * rooms the user signed up for, and the queue of system messages. The fixture replaces the maker
 * of daemons with one that builds NotingDaemon, so each order to a daemon becomes a journal line
 * led by its room id. Tests then call the manager directly or raise session events, and compare
 * the journal and the manager's containers.
 */
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallHarness.h"

#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// A match-room daemon that notes what the hall data asks of it.
class NotingDaemon final : public MatchDaemon {
public:
    NotingDaemon(int room, Journal& journal) : _room(room), _journal(journal) {}

    int roomId() const override { return _room; }
    void setMatchName(std::string_view name) override { note(fmt::format("name {}", name)); }
    void setSort(int sortKey) override { note(fmt::format("sort {}", sortKey)); }
    void reconnectSigned() override { note("reconnect"); }
    std::optional<std::string> getMatchTimer() const override { return std::nullopt; }
    void addMatchTimer() override {}
    void reset() override { note("reset"); }

private:
    // The room id comes first, as in "11 sort -1", so lines of different daemons can be told
    // apart.
    void note(std::string what) { _journal.push_back(fmt::format("{} {}", _room, what)); }
    int _room;
    Journal& _journal;
};

class HallDataTest : public ::testing::Test {
protected:
    HallDataTest() {
        // The harness is a member, so the hall's services already run when this body starts. The
        // maker must be set before the first match room is added, or that room would get a real
        // daemon.
        theHallDataMgr->setDaemonMaker(
            [this](const RoomInfo& room) { return std::make_shared<NotingDaemon>(room.id, hall.journal); });
        for (const int id : {11, 12})
            hall.objects.rooms[id] = RoomInfo{.id = id, .scoreType = ScoreType::MATCH};
        // A room of another score type, which must be refused a daemon.
        hall.objects.rooms[13] = RoomInfo{.id = 13, .scoreType = ScoreType::WEALTH};
    }

    HallHarness hall;
};

TEST_F(HallDataTest, AMatchRoomGetsOneDaemonWhoseFirstMakingNamesAndSortsIt) {
    auto& data = *theHallDataMgr;
    const GameTreeNode node{.name = "周末赛", .sort = 4};
    data.addMatchRoomDaemon(hall.objects.GetRoom(11));
    // Room 11 already has its daemon, so this node's name and sort key are not applied. Its first
    // making had no node, which gave sort -1 and no name.
    data.addMatchRoomDaemon(hall.objects.GetRoom(11), &node);
    data.addMatchRoomDaemon(hall.objects.GetRoom(12), &node);
    data.addMatchRoomDaemon(hall.objects.GetRoom(13), &node);
    data.addMatchRoomDaemon(nullptr, &node);

    EXPECT_EQ(hall.journal, (Journal{"11 sort -1", "12 name 周末赛", "12 sort 4"}));
    EXPECT_EQ(data.matchRoomDaemonList.size(), 2u);
    // List and map must agree: rooms 11 and 12 are in both, room 13 and the null room in neither.
    EXPECT_EQ(data.matchRoomDaemonMap.size(), 2u);
}

TEST_F(HallDataTest, TheDaemonsOfTheLastLoginAreSilencedBeforeTheDataIsCleared) {
    auto& data = *theHallDataMgr;
    data.addMatchRoomDaemon(hall.objects.GetRoom(11));
    data.addMatchRoomDaemon(hall.objects.GetRoom(12));
    // The copied shared pointers keep both daemons alive through clean(), so dropping them from
    // the manager would not be enough to stop them.
    const auto kept = data.matchRoomDaemonList; // a dialog may still hold one
    hall.journal.clear();
    data.clean();
    EXPECT_EQ(hall.journal, (Journal{"11 reset", "12 reset"}));
    EXPECT_TRUE(data.matchRoomDaemonList.empty());
    EXPECT_TRUE(data.matchRoomDaemonMap.empty());
}

TEST_F(HallDataTest, SignedMatchRoomsReconnectTheirDaemonsAndAreThenForgotten) {
    namespace Ui = HallEventType;
    struct Screen : Tracked {
    } screen;
    bool announced = false;
    theHallEventMgr->registerUiHandler(Ui::EVENT_USER_MATCH_ROOM_SIGNED, screen, [&] {
        // The daemons are made and reconnected before the screens hear of it.
        EXPECT_EQ(hall.journal, (Journal{"11 sort -1", "12 sort -1", "11 reconnect", "12 reconnect"}));
        // Without this flag the test would pass even if the handler, and the check inside it,
        // never ran.
        announced = true;
    });

    // Room 13 is no match room and room 99 is unknown: neither gets a daemon, and nothing breaks.
    hall.session.raise(PlazaSession::EventType::EVENT_USER_MATCH_ROOM_SIGNED,
                       std::vector<int>{11, 13, 99, 12});

    EXPECT_TRUE(announced);
    EXPECT_TRUE(theHallDataMgr->matchRoomsSigned.empty());
    EXPECT_EQ(theHallDataMgr->matchRoomDaemonList.size(), 2u);
}

TEST_F(HallDataTest, TheSystemMessagesQueueButOnesWhoseTimeIsOver) {
    // The clock stands at 2027-03-01 09:00.
    hall.objects.sysMsgs = {{"past", 1, TimeRange("2027-02-01 00:00:00~2027-02-28 23:59:59")},
                            {"ongoing", 2, TimeRange("2027-03-01 08:00:00~2027-03-01 10:00:00")},
                            {"always", 0, {}}};
    hall.session.raise(PlazaSession::EventType::EVENT_PLAZA_SYS_MSGS);

    std::vector<std::string> queued;
    for (const auto& entry : theHallDataMgr->plazaSysMessage)
        queued.push_back(fmt::format("{} {}", entry.content, entry.repeatTimes));
    // The first message ended the evening before. The second runs from 08:00 to 10:00, which
    // includes 09:00, and the third has no time range and so is never over. A repeat count of 0
    // does not keep a message out.
    EXPECT_EQ(queued, (std::vector<std::string>{"ongoing 2", "always 0"}));
}

} // namespace

} // namespace veruvu::testing
