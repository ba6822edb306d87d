/*
 * Checks the game's protocol client against the referee that runs the table, in two tests. The
 * first plays seeded hands: the scheduler is stepped, and whenever nothing is left due, the
 * client's state is compared with the referee's and the player may move. The second feeds the
 * client damaged messages and checks that a refused one leaves no trace. All chance comes from
 * fixed seeds, so a failure can be played again.
 */
#include "base/Log.h"
#include "local/room/Agreement.h"
#include "local/room/LocalRoomSession.h"
#include "local/room/RefereeAtTable.h"
#include "local/room/Table.h"
#include "vaz/game/control/GameClient.h"
#include "vaz/share/MessageFuzz.h"

#include <numeric>

namespace veruvu::testing {
namespace {

using namespace vaz;
using namespace vaz::GameShare;
using Events = GameClient::GameEvent;

/// The real protocol client at the local centre's table, with the card game's referee and computer
/// players on the other chairs, on a scheduler of its own. The test plays the player's chair through
/// the client, and leaves it to time out now and then.
class ClientAtTable {
public:
    explicit ClientAtTable(const local::TableRules& rules) : random(rules.seed + 11) {
        // Puts the test's own scheduler in place before the session and the client are built, so
        // that they run on the clock that play steps.
        scope.add<Scheduler>(theScheduler);
        auto referee = std::make_unique<local::RefereeAtTable>(
            local::RefereeRules{.seats = static_cast<std::uint16_t>(rules.seats),
                                .baseScore = 2,
                                .a23Link = rules.a23Link,
                                .bombDouble = rules.bombDouble},
            rules.seed);
        // Taken before the referee moves into the session, which owns it from then on; the pointer
        // is good for as long as the session lives.
        judge = &referee->referee();
        session = std::make_unique<local::LocalRoomSession>(
            GameRoom{.gameId = GAME_ID}, 101, rules, RoomUser{.id = 7, .wealth = 100}, std::move(referee));
        client = std::make_unique<GameClient>(*session);
        // timesKnown goes to expectClientAgrees with each comparison. It is off from a hand's
        // start until the first play arrives, and after a fresh scene it is on only if that scene
        // is in the card-playing phase.
        client->registerGameEventHandler(Events::GAME_EVENT_GAME_START, [this] { timesKnown = false; });
        client->registerGameEventHandler(
            Events::GAME_EVENT_OUT_CARD,
            [this](std::uint16_t, std::uint8_t, const Cards&, bool) { timesKnown = true; });
        client->registerGameEventHandler(
            Events::GAME_EVENT_GAME_END,
            [this](std::uint8_t, std::uint16_t, const std::vector<std::int32_t>& s) {
                ++hands;
                EXPECT_EQ(std::accumulate(s.begin(), s.end(), 0), 0) << "a hand's scores sum to zero";
            });
        client->frame().RegisterScriptHandler(GameFrame::EventType::FRAME_INIT_COMPLETE, [this] {
            timesKnown = client->state().phase() == GAME_SCENE_OUT_CARD;
        });
        // Comes last, so that the handlers above are in place before the table has anything to
        // say.
        session->SendSitdown(GameTable::INVALID_TABLE_ID, GameTable::INVALID_CHAIR_ID, "");
    }

    /// Runs the table until the given number of hands have ended, checking the client against the
    /// referee whenever all that the referee said has arrived.
    void play(int handsToPlay, double resyncChance) {
        // The step limit keeps a stuck table from looping for ever: four hands may take at most
        // 20000 steps, and the check after the loop then reports the hands that are missing.
        for (int step = 0; hands < handsToPlay && step < handsToPlay * 5000; ++step) {
            theScheduler->advance(std::min(theScheduler->idleTime(), 1.0));
            // Zero means that something is still due at this moment, so the client may lag behind
            // the referee and a comparison would fail without cause.
            if (theScheduler->idleTime() == 0)
                continue;
            local::testing::expectClientAgrees(client->state(), *judge, client->state().localChair(),
                                               timesKnown);
            // A fatal assertion inside the helper returns only from the helper, so the loop has to
            // ask for it and stop by itself.
            if (::testing::Test::HasFatalFailure())
                return;
            // Now and then asks for the whole scene again in place of a move, so that a client
            // rebuilt in the middle of a hand is compared as well. With 0.02 this is about one
            // step in fifty, with 0 it does not happen.
            if (random.chance(resyncChance))
                client->sendInit();
            else
                act();
        }
        ASSERT_EQ(hands, handsToPlay) << "the hands did not all end";
    }

    /// The player's move, as a client would make it, once for each state of the table; a fifth of the
    /// time the player lets the clock run instead.
    void act() {
        if (!session->table().GetTable())
            return;
        if (judge->phase() == GAME_SCENE_FREE) {
            // Ready is sent once for each hand; until the hand starts, the ready mark keeps later
            // steps from sending it again.
            if (!client->GetMyself().InReady())
                client->sendReady();
            return;
        }
        std::string now = vaz::testing::stateText(client->state());
        if (now == decidedOn)
            return;
        // Noted before the dice are rolled, so that letting the clock run holds for as long as
        // this state lasts. Rolled anew at every step, the one-in-five chance would hardly ever
        // last until a timeout.
        decidedOn = std::move(now);
        if (random.chance(0.2))
            return;
        // Without a move to make, as on another player's turn, nothing is sent.
        if (auto move = local::testing::randomMove(client->state(), random))
            std::visit(
                [&](const auto& m) {
                    using Type = std::decay_t<decltype(m)>;
                    if constexpr (std::is_same_v<Type, ShowBlack5Request>)
                        client->SendShowBlack5(m.show);
                    else if constexpr (std::is_same_v<Type, PassRequest>)
                        client->SendPass();
                    else if constexpr (std::is_same_v<Type, OutCardRequest>)
                        client->SendOutCard(playOf(m));
                },
                *move);
        // Switches the tuoGuan state over, on or off. It is reached in four of five new states, so
        // it happens in about one of twenty-five.
        if (random.chance(0.05))
            client->SendTuoGuan(!client->state().tuoGuan(client->state().localChair()));
    }

    // The order of these members matters, since they are destroyed from the last to the first: the
    // client goes before the session it refers to, and the scheduler's scope goes after both.
    ServiceScope scope;
    Random random;
    const local::Referee* judge = nullptr;
    std::unique_ptr<local::LocalRoomSession> session;
    std::unique_ptr<GameClient> client;
    int hands = 0;

private:
    /// The play of a request, as the hand view hands it to the client: recognised from the cards.
    Play playOf(const OutCardRequest& request) const {
        // The request names places in the local player's hand, so it has to be resolved against
        // the same state it was made from. A place outside the hand throws.
        const Cards hand = client->state().handCards(client->state().localChair());
        Cards cards;
        for (auto position : request.positions)
            cards.push_back(hand.at(position));
        return client->state().logic().getCardType(cards);
    }

    bool timesKnown = false;
    std::string decidedOn;
};

TEST(ClientAtTable, SeededHandsAtEveryTableEndAndTheClientAgreesWithTheRefereeThroughout) {
    const int hands = local::testing::handCount(24);
    int played = 0;
    for (std::uint64_t t = 0; played < hands; ++t) {
        // The three rules turn at different speeds, so twelve tables in a row meet each
        // combination once. Table 7 has 4 + 1 = 5 seats, a23Link off as 7 / 3 = 2 is even, and
        // bombDouble on as 7 / 6 = 1 is odd.
        const local::TableRules rules{.seats = 4 + static_cast<int>(t % 3),
                                      .seed = 40 + t,
                                      .a23Link = (t / 3) % 2 == 1,
                                      .bombDouble = (t / 6) % 2 == 1};
        ClientAtTable table(rules);
        // At most four hands at one table; the last table plays only what is left.
        const int here = std::min(hands - played, 4);
        table.play(here, 0.02);
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "table " << t;
        played += here;
    }
}

TEST(ClientAtTable, MutatedAndTruncatedMessagesThroughTheClientNeverHalfApply) {
    ClientAtTable table({.seats = 5, .seed = 9});
    table.play(1, 0);
    // Starts a second hand and lets the clock alone carry it, up to 100 seconds, until a trick
    // lies on the table. The state then has something in it that a half-applied message could
    // spoil.
    table.client->sendReady();
    for (int step = 0; step < 200 && table.client->state().trickWinner() == INVALID_CHAIR_ID; ++step)
        theScheduler->advance(0.5);
    ASSERT_NE(table.client->state().trickWinner(), INVALID_CHAIR_ID) << "the test wants a trick on the table";

    Random random(5);
    auto& frame = table.client->frame();
    for (const Bytes& seed : vaz::testing::fuzzSeeds()) {
        for (int round = 0; round < 100; ++round) {
            // The first byte of a seed chooses the kind of message and is neither changed nor cut
            // off. Up to three of the others are overwritten, then the end is cut at a random
            // length, which may also keep the whole.
            Bytes input = seed;
            for (int flips = random.between(0, 3); flips > 0; --flips)
                input[random.between(1, static_cast<int>(input.size()) - 1)] =
                    static_cast<std::uint8_t>(random.between(0, 255));
            input.resize(random.between(1, static_cast<int>(input.size())));
            const std::span<const std::uint8_t> body(input.begin() + 1, input.end());
            // Taken anew in each round, because a message that was accepted changes the state, and
            // later rounds build on it.
            const std::string before = vaz::testing::stateText(table.client->state());
            const int phase = frame.GetGameScene();
            bool read = false;
            if (input[0] < 9) {
                const auto subOpcode = static_cast<std::uint16_t>(SUB_S_GAME_START + input[0]);
                // Decoded here as well, to know whether this body is readable before judging what
                // the client did with it.
                read = decodeServerMessage(subOpcode, body, table.client->state().playerCount()).has_value();
                frame.raise(GameFrame::EventType::EVENT_GAME_OPCODE,
                            GamePacket{.subOpcode = subOpcode, .body = {body.begin(), body.end()}});
            } else {
                // First bytes from 9 on stand for whole scenes: 9 gives phase 0, 10 gives phase
                // 100 and anything higher gives 101.
                const std::uint16_t scenePhase = input[0] == 9 ? 0 : input[0] == 10 ? 100 : 101;
                read = decodeScene(scenePhase, body).has_value();
                // The frame's phase is set before the scene is raised, as the scene belongs to
                // that phase. After an unreadable scene the old phase is put back, so that the
                // next round starts from a phase that fits the unchanged state.
                frame.SetGameScene(scenePhase);
                frame.raise(GameFrame::EventType::EVENT_GAME_SCENE_OPCODE,
                            GamePacket{.subOpcode = SUB_C_FRAME_INIT, .body = {body.begin(), body.end()}});
                if (!read)
                    frame.SetGameScene(phase);
            }
            // A readable message may change the state in its own way, so only the refused ones are
            // compared with the state before.
            if (!read) {
                ASSERT_EQ(vaz::testing::stateText(table.client->state()), before);
                ASSERT_EQ(frame.GetGameScene(), phase);
            }
        }
    }
}

} // namespace
} // namespace veruvu::testing
