/*
 * Plays hands on a room table against the real card referee and checks the order and timing of
 * what reaches the player. The fixture opens a table, turns its frame events into short words in
 * one list and its game messages into timed entries in another; a test then moves the scheduler's
 * time and reads the lists back. Nothing happens between runs, so each wait has to be long enough
 * for what is checked after it. The lists outlive a table, so tests that read them over several
 * tables clear them in between.
 */
#include "local/room/RoomTable.h"

#include "local/room/LocalRoomSession.h"
#include "local/room/RefereeAtTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace veruvu::local::testing {
namespace {

using namespace vaz;
using namespace vaz::GameShare;
using Frame = GameFrame::EventType;

/// A room table with the card game's referee, on a scheduler of its own, that writes down what reaches
/// the player and when.
class TableRun : public ::testing::Test {
protected:
    void SetUp() override { scope.add<Scheduler>(theScheduler); }

    // Destroys the table of an earlier call, so references returned before are dead after the next
    // one. The referee gets its seats, box mode and seed from the same rules as the table, so the
    // two agree on the size and kind of game.
    RoomTable& open(const TableRules& rules = {}) {
        auto referee = std::make_unique<RefereeAtTable>(
            RefereeRules{.seats = static_cast<std::uint16_t>(rules.seats), .boxMode = rules.privateTable},
            rules.seed);
        // Taken before the referee is moved into the table. The table owns it from then on, and
        // the pointer holds only until the next open.
        judge = &referee->referee();
        table = std::make_unique<RoomTable>(rules, RoomUser{.id = 7, .nickName = "玩家", .wealth = 5000},
                                            std::move(referee));
        table->RegisterScriptHandler(Frame::EVENT_USER_COME, [this](const RoomUser& user) {
            note("come " + std::to_string(user.GetChairId()));
        });
        table->RegisterScriptHandler(Frame::EVENT_GAME_SCENE_OPCODE,
                                     [this](const GamePacket&) { note("scene"); });
        table->RegisterScriptHandler(Frame::FRAME_INIT_COMPLETE, [this] { note("init complete"); });
        table->RegisterScriptHandler(Frame::EVENT_GAME_OPCODE, [this](const GamePacket& packet) {
            if (packet.GetSubOpcode() == SUB_S_GAME_START)
                note("deal in round " + std::to_string(table->GetCurrentRound()));
            else if (packet.GetSubOpcode() == SUB_S_GAME_END)
                note("end");
            const bool move = packet.GetSubOpcode() == SUB_S_OUT_CARD || packet.GetSubOpcode() == SUB_S_PASS;
            // The chair is a 16-bit number at bytes 2 and 3, low byte first: 3 and 0 give 3 | 0 <<
            // 8 = 3. A body too short for it makes at() throw.
            const int mover = move ? packet.body.at(2) | packet.body.at(3) << 8 : -1;
            packets.push_back({mover, theScheduler->now()});
        });
        table->RegisterScriptHandler(Frame::EVENT_USER_READY, [this](const RoomUser& user) {
            // The computer players get ready too; only the player, seated under id 7 above, is
            // written down.
            if (user.GetId() == 7)
                note("ready");
        });
        table->RegisterScriptHandler(Frame::EVENT_KICKED_BY_SYSTEM,
                                     [this](int reason) { note("kicked " + std::to_string(reason)); });
        table->RegisterScriptHandler(Frame::EVENT_USER_LEFT, [this](const RoomUser&) { note("left"); });
        table->RegisterScriptHandler(Frame::EVENT_STAND_UP_REQ,
                                     [this](const RoomUser&, int, int, int) { note("vote asked"); });
        table->RegisterScriptHandler(Frame::EVENT_STAND_UP_ANS, [this](bool agrees, const RoomUser&) {
            note(agrees ? "agreed" : "no");
        });
        table->RegisterScriptHandler(Frame::EVENT_GAME_DISMISS, [this](int) { note("dismissed"); });
        // The handlers are in place before the player sits down, so that the first arrivals and
        // the scene are heard.
        EXPECT_TRUE(table->sitDown());
        table->arrive();
        return *table;
    }

    void note(std::string what) { heard.push_back(std::move(what)); }
    // Moves time in steps of at most 0.1 s with a shorter last one, so run(0.25) advances by 0.1,
    // 0.1 and 0.05.
    void run(double seconds) {
        const double until = theScheduler->now() + seconds;
        while (theScheduler->now() < until)
            theScheduler->advance(std::min(0.1, until - theScheduler->now()));
    }
    int count(std::string_view what) const { return static_cast<int>(std::ranges::count(heard, what)); }

    // Declared before the table and so destroyed after it: the table goes while the scheduler is
    // still registered.
    ServiceScope scope;
    std::unique_ptr<RoomTable> table;
    const Referee* judge = nullptr;
    std::vector<std::string> heard;
    /// Each game message to the player, with the chair that moved in it (-1 for other messages).
    std::vector<std::pair<int, double>> packets;
};

TEST_F(TableRun, ASitDownFillsTheTableWithComputerPlayersAndSendsTheTableUnasked) {
    RoomTable& room = open({.seats = 6, .seed = 3});
    run(0.1);
    // The test sends no frame init, so the scene comes by itself, and only after all six arrivals
    // in chair order.
    EXPECT_EQ(heard, (std::vector<std::string>{"come 0", "come 1", "come 2", "come 3", "come 4", "come 5",
                                               "scene", "init complete"}));
    std::set<UserId> ids;
    for (int chair = 1; chair < 6; ++chair) {
        const RoomUser* other = room.GetTable()->GetChair(chair);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(room.computerAt(chair), nullptr);
        ids.insert(other->GetId());
        EXPECT_FALSE(other->GetNickName().empty());
        EXPECT_NE(other->GetLatitude(), 0) << "a computer player comes from somewhere";
        EXPECT_GT(other->GetWealth(), 0);
        EXPECT_TRUE(other->InReady());
    }
    // The set drops duplicates, so five entries mean that the five opponents have five different
    // ids.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(room.computerAt(0), nullptr) << "the player's own chair";
}

TEST_F(TableRun, NoTwoOpponentsAtATableShareAName) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RoomTable& room = open({.seats = 6, .seed = seed});
        std::set<std::string> names;
        // Read with no run in between: the opponents have to be seated by the time open returns.
        for (int chair = 1; chair < 6; ++chair)
            names.insert(room.GetTable()->GetChair(chair)->GetNickName());
        EXPECT_EQ(names.size(), 5u) << "seed " << seed;
    }
}

TEST_F(TableRun, NoDealBeforeThePlayerIsReadyAndTheRoundRisesBeforeIt) {
    RoomTable& room = open({.privateTable = true});
    run(20);
    EXPECT_TRUE(packets.empty()) << "the computer players are ready, but the player is not";
    EXPECT_EQ(room.GetCurrentRound(), 0);
    room.SendGetReady();
    run(0.5);
    // The round number is read inside the deal's handler, so "round 1" shows that it had risen
    // from 0 before the message arrived.
    EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()),
              (std::vector<std::string>{"ready", "deal in round 1"}));
}

TEST_F(TableRun, AnIdlePlayerIsPlayedForInTrusteePlayAndComputerPlayersThinkASecondOrTwo) {
    RoomTable& room = open({.seats = 4, .seed = 5});
    run(0.1);
    room.SendGetReady();
    // Covers both the whole hand, with the player's turns timing out, and the ready time after it.
    run(400);
    ASSERT_EQ(count("end"), 1) << "the hand came to an end without the player";
    EXPECT_TRUE(judge->trustee(0)) << "the time-out put the player in trustee play";
    double last = 0;
    int computerMoves = 0;
    for (const auto& [mover, at] : packets) {
        // The gap is measured from the last game message of whatever kind, the player's own moves
        // included. The bounds leave a little room around one to two seconds, as time moves in
        // steps of up to 0.1 s.
        if (mover > 0) {
            EXPECT_GE(at - last, 0.99);
            EXPECT_LE(at - last, 2.11);
            ++computerMoves;
        }
        last = at;
    }
    // Without this the checks in the loop would also pass on a hand in which no computer player
    // moved.
    EXPECT_GT(computerMoves, 10);
    // After the hand the player has the ready time again; not ready in it, they are kicked.
    EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()),
              (std::vector<std::string>{"kicked 13", "left"}));
    EXPECT_EQ(room.GetTable(), nullptr);
}

TEST_F(TableRun, InTrusteePlayThePlayersTurnsArePlayedAsAComputerPlayerPlaysNotAlwaysPassed) {
    // Summed over all seeds, since a single hand may give the player nothing to follow with.
    int followed = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        RoomTable& room = open({.seats = 4, .seed = seed});
        // What the player's client knows, to tell a lead from a follow.
        GameState seen;
        // The handlers below hold this state by reference, so no time may run on this table after
        // the loop body ends.
        seen.setLocalChair(0);
        table->RegisterScriptHandler(Frame::EVENT_GAME_SCENE_OPCODE, [&](const GamePacket& packet) {
            seen.receiveScene(static_cast<std::uint16_t>(table->GetGameScene()), packet.body);
        });
        // Takes the place of the fixture's handler, so the end of the hand has to be noted here
        // again and packets stays empty.
        table->RegisterScriptHandler(Frame::EVENT_GAME_OPCODE, [&](const GamePacket& packet) {
            const bool mine =
                packet.GetSubOpcode() == SUB_S_OUT_CARD && (packet.body.at(2) | packet.body.at(3) << 8) == 0;
            // Looked up before the message is passed to the state below, because the play itself
            // makes the player the trick's winner. No winner yet means a lead, which does not
            // count.
            if (mine && seen.trickWinner() != INVALID_CHAIR_ID)
                ++followed;
            if (packet.GetSubOpcode() == SUB_S_GAME_END)
                note("end");
            seen.receive(packet.GetSubOpcode(), packet.body);
        });
        run(0.1);
        room.SendGetReady();
        run(400);
        ASSERT_EQ(count("end"), 1);
        EXPECT_TRUE(judge->trustee(0));
        heard.clear();
    }
    EXPECT_GT(followed, 0) << "a hand in trustee play beat a trick now and then";
}

TEST_F(TableRun, ComputerPlayersVoteOnADismissalAndThePrivateTableEnds) {
    RoomTable& room = open({.seats = 5, .privateTable = true});
    run(0.1);
    room.SendStandUpReq("我有事先走了");
    run(5);
    // Four votes for five seats: the player who asks does not vote. The table is gone only after
    // the last agreement.
    EXPECT_EQ(std::vector<std::string>(heard.end() - 7, heard.end()),
              (std::vector<std::string>{"vote asked", "agreed", "agreed", "agreed", "agreed", "dismissed",
                                        "left"}));
    EXPECT_EQ(room.GetTable(), nullptr);
}

TEST_F(TableRun, NowAndThenTheComputerPlayerFurthestBehindAsksToEndAPrivateTable) {
    int asked = 0;
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        RoomTable& room =
            open({.seats = 5, .privateTable = true, .turnSeconds = 1, .seed = seed, .rounds = 12});
        std::optional<int> asker;
        room.RegisterScriptHandler(Frame::EVENT_STAND_UP_REQ,
                                   [&](const RoomUser& user, int, int, int) { asker = user.GetChairId(); });
        // Starts with the player's own chair, which leaves it out of both checks below: it may not
        // be the asker, and its total is not compared.
        std::set<int> askedBefore{room.GetMyself().GetChairId()};
        for (int round = 1; round <= 12 && room.GetTable(); ++round) {
            heard.clear();
            run(0.5);
            room.SendGetReady();
            // The limit of 900 s lets a hand that never ends fail the check below instead of
            // looping for good.
            for (double waited = 0; waited < 900 && count("end") == 0; waited += 1)
                run(1);
            ASSERT_EQ(count("end"), 1) << "seed " << seed << " round " << round;
            // Gives a computer player time to ask after the hand's end.
            run(1);
            if (!asker)
                continue;
            ++asked;
            EXPECT_FALSE(askedBefore.contains(*asker)) << "each asks once, and the player asks for himself";
            for (int chair = 0; chair < 5; ++chair)
                if (!askedBefore.contains(chair)) {
                    // Compared only with those who have not asked yet, and ties pass. With totals
                    // -40, 10, -60 and 50 at chairs 1 to 4 and chair 3 done asking, chair 1 is the
                    // one to ask.
                    EXPECT_LE(room.boxTotal(*asker), room.boxTotal(chair)) << "seed " << seed;
                }
            askedBefore.insert(*asker);
            // The player votes against it, so that the table can go on and another chair can ask
            // in a later round.
            room.SendStandUpAns(*asker, false);
            run(0.5);
            // Left set, the same request would be counted again after the next round.
            asker.reset();
        }
    }
    EXPECT_GE(asked, 2) << "at base score 1, over two tables of twelve rounds";
}

TEST_F(TableRun, ADismissalBeforeTheFirstRoundIsFollowedByThePlayersUserLeft) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "after a round" : "before the first round");
        heard.clear();
        const TableRules rules{.seats = 4, .privateTable = true};
        // A whole session stands in for the fixture's table here, so open is not called and judge
        // stays null.
        LocalRoomSession session(
            GameRoom{.gameId = 299}, 108, rules, RoomUser{.id = 7, .nickName = "玩家"},
            std::make_unique<RefereeAtTable>(RefereeRules{.seats = 4, .boxMode = true}, 1));
        session.RegisterScriptHandler(RoomSession::EventType::EVENT_USER_DISMISSBOX,
                                      [this](int) { note("dismissed"); });
        // The dismissal is an event of the session and the leaving one of its frame. Both write to
        // the same list, which shows their order.
        session.GetGameFrame().RegisterScriptHandler(Frame::EVENT_USER_LEFT,
                                                     [this](const RoomUser&) { note("left"); });
        session.SendSitdown(GameTable::INVALID_TABLE_ID, GameTable::INVALID_CHAIR_ID, "");
        run(0.5);
        if (played) {
            session.GetGameFrame().SendGetReady();
            run(3);
            // The round counts from its deal: the test does not wait for the hand to end before it
            // asks for the dismissal.
            ASSERT_EQ(session.GetGameFrame().GetCurrentRound(), 1);
        }
        session.SendDismissBox();
        run(0.5);
        // Once round 1 is dealt the request has no effect: neither event comes and the player
        // keeps the seat.
        const std::vector<std::string> expected =
            played ? std::vector<std::string>{} : std::vector<std::string>{"dismissed", "left"};
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(session.GetGameFrame().GetTable() == nullptr, !played);
    }
}

} // namespace
} // namespace veruvu::local::testing

namespace veruvu::local::testing {
namespace {

TEST_F(TableRun, EachHandThePlayerFinishesIsToldOnceWithItsScoreAndATableDismissedBeforeItsFirstNone) {
    std::vector<Amount> played;
    // One journal serves both tables, so a score told by the dismissed table would also spoil the
    // count of two below.
    const TableWallet journal{.played = [&](Amount score) { played.push_back(score); }};

    RoomTable& dismissed = open({.seats = 4, .privateTable = true, .rounds = 2});
    dismissed.setWallet(journal);
    run(0.5);
    ASSERT_TRUE(dismissed.dismissBeforeFirstRound());
    run(1);
    EXPECT_TRUE(played.empty());

    heard.clear();
    RoomTable& room = open({.seats = 4, .privateTable = true, .turnSeconds = 1, .rounds = 2});
    room.setWallet(journal);
    const int me = room.GetMyself().GetChairId();
    for (int round = 1; round <= 2; ++round) {
        run(0.5);
        room.SendGetReady();
        // The list is not cleared between these rounds, so the ends add up: the first round waits
        // for one, the second for two.
        for (double waited = 0; waited < 900 && count("end") < round; waited += 1)
            run(1);
        ASSERT_EQ(count("end"), round);
        run(1);
    }
    run(5);
    ASSERT_EQ(played.size(), 2u) << "two rounds, two hands";
    // The total can still be read after the table has ended and the player has no seat.
    EXPECT_EQ(played[0] + played[1], room.boxTotal(me));
    EXPECT_EQ(room.GetTable(), nullptr) << "the table ended after its last round";
}

TEST_F(TableRun, ALostConnectionLosesEveryReportTillItIsBackThenTheFrameIsRestoredForTheTableToBeAskedFor) {
    struct Outage {
        double seconds;
        bool seatedAfter;
    };
    // A short one in the hand, and one long enough for the hand to end and the ready clock to run out.
    for (const Outage outage : {Outage{40, true}, Outage{900, false}}) {
        SCOPED_TRACE(outage.seconds);
        RoomTable& room = open({.seats = 4, .seed = 5});
        table->RegisterScriptHandler(Frame::EVENT_FRAME_RESET, [this] { note("reset"); });
        table->RegisterScriptHandler(Frame::EVENT_FRAME_REINIT, [this] { note("reinit"); });
        table->RegisterScriptHandler(Frame::EVENT_USER_CHAT, [this](const ChatLine&) { note("chat"); });
        run(0.1);
        room.SendGetReady();
        run(5);
        ASSERT_NE(count("deal in round 1"), 0);
        heard.clear();
        packets.clear();

        // Sent just before the connection goes, so its report is still on its way and is lost with
        // it.
        room.SendUserChat("在吗");
        room.loseConnection(outage.seconds);
        // Sent while the connection is down: neither this line nor the request for the table is
        // answered later.
        room.SendUserChat("还在吗");
        room.SendFrameInit(GamePacket{.subOpcode = 1000, .body = {1}});
        // Stops a second before the outage ends, at 39 s of 40; the 1.5 s further down then carry
        // the run half a second past it.
        run(outage.seconds - 1);
        EXPECT_EQ(heard, std::vector<std::string>{"reset"}) << "neither the report on its way nor any after";
        EXPECT_TRUE(packets.empty());
        EXPECT_FALSE(room.connected());
        run(1.5);
        ASSERT_EQ(heard, (std::vector<std::string>{"reset", "reinit"}));
        EXPECT_TRUE(room.connected());
        EXPECT_EQ(room.GetTable() != nullptr, outage.seatedAfter);
        EXPECT_TRUE(judge->trustee(0) || !outage.seatedAfter) << "the referee played for the player";

        // The game asks for the table, as the frame's restoration has it do when it has a seat.
        room.SendFrameInit(GamePacket{.subOpcode = 1000, .body = {1}});
        room.SendUserChat("回来了");
        run(0.5);
        // Without a seat the request brings no scene and the chat line no report, so the list
        // stays as the reconnection left it.
        const std::vector<std::string> back =
            outage.seatedAfter ? std::vector<std::string>{"reset", "reinit", "scene", "init complete", "chat"}
                               : std::vector<std::string>{"reset", "reinit"};
        EXPECT_EQ(heard, back);
        heard.clear();
    }
}

} // namespace
} // namespace veruvu::local::testing
