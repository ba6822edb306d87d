/*
 * Feeds hand-written bytes to the message codec and to a client's GameState, then checks the
 * decoded fields, the state and the requests it allows. Numbers of more than one byte come low
 * byte first, and lists start with a two-byte count. A scene sets up the table and later messages
 * change it; playing() builds the common starting point in that order. receive() returns false for
 * a message it drops, and a request comes back empty when the rules or the phase forbid it.
 */
#include "vaz/share/CardText.h"
#include "vaz/share/GameState.h"
#include "vaz/share/StateText.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {
namespace {

using namespace GameShare;
using testing::cards;
using testing::stateText;

// Offset 14 holds the number of players, which one test overwrites. Totals take four bytes per
// chair, and wins, draws and losses one byte each per chair, so the length must change with that
// number: 55 bytes fit four chairs.
const Bytes fourChairScene = {
    1,  0,  0,  0, 0,  0, 0, 0,                         // base score, tax
    15, 0,  20, 0, 25, 0,                               // countdowns
    4,  0,                                              // players
    0,  10, 0,  0, 0,  0, 0, 0, 0, 0, 1,                // box, lifetime, pay rule, A-2-3, bombs
    0,  0,  0,  0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // totals
    0,  0,  0,  0, 0,  0, 0, 0, 0, 0, 0, 0,             // wins, draws, losses
};

/// A client at chair 1 of a four-chair table, in the playing phase, its turn to answer a 9 from chair 0.
GameState playing() {
    GameState state;
    state.setLocalChair(1);
    // The scene goes first: it sets up four chairs, and the start message then carries four
    // counts. EXPECT_TRUE is needed because ASSERT_TRUE returns without a value and cannot be used
    // in a function that returns a state.
    EXPECT_TRUE(state.receiveScene(GAME_SCENE_FREE, fourChairScene));
    // Chair 1 holds s5 c2 d4, in that order, and the tests on positions rely on it.
    EXPECT_TRUE(state.receive(SUB_S_GAME_START,
                              Bytes{1, 0, 0, 0, 0, 0, 3, 0, 0x45, 0x22, 0x14, 13, 0, 3, 0, 13, 0, 13, 0}));
    EXPECT_TRUE(state.receive(SUB_S_SHOW_BLACK5, Bytes{0xFF, 0xFF, 0}));
    // Reads as next chair 1, player chair 0, a single of key 9, one card 0x39 (the nine of
    // hearts), not finished, times 1.
    EXPECT_TRUE(state.receive(SUB_S_OUT_CARD, Bytes{1, 0, 0, 0, 1, 9, 1, 0, 0x39, 0, 1, 0, 0, 0}));
    return state;
}

TEST(GameMessages, ClientRequestsAreWrittenByteForByte) {
    // Places in the hand are sent, not cards: type 3, key 6, a count of 3 in two bytes, then 2 0 5
    // in the order given.
    EXPECT_EQ(encode(OutCardRequest{CARD_TYPE_LINK, 6, {2, 0, 5}}), (Bytes{3, 6, 3, 0, 2, 0, 5}));
    EXPECT_EQ(encode(ShortMsgRequest{7}), Bytes{7});
    EXPECT_EQ(subOpcodeOf(ClientMessage{ShortMsgRequest{}}), 1);
    EXPECT_EQ(encode(TuoGuanRequest{true}), Bytes{1});
    EXPECT_EQ(encode(ShowBlack5Request{false}), Bytes{0});
    EXPECT_EQ(encode(FrameInitRequest{}), Bytes{1});
    EXPECT_EQ(encode(PassRequest{}), Bytes{});
    EXPECT_EQ(subOpcodeOf(ClientMessage{ShowBlack5Request{}}), 5);
    auto parsed = decodeClientMessage(SUB_C_OUT_CARD, Bytes{1, 17, 1, 0, 4});
    ASSERT_TRUE(parsed);
    EXPECT_EQ(std::get<OutCardRequest>(*parsed).positions, std::vector<std::uint8_t>{4});
    // Two positions are announced but only one follows.
    EXPECT_FALSE(decodeClientMessage(SUB_C_OUT_CARD, Bytes{1, 17, 2, 0, 4}));
    EXPECT_FALSE(decodeClientMessage(77, Bytes{}));
}

TEST(GameMessages, ServerMessagesReadAndWriteTheSameBytes) {
    const Bytes outCard = {2, 0, 1, 0, 3, 6, 3, 0, 0x13, 0x14, 0x16, 1, 4, 0, 0, 0};
    auto message = decodeServerMessage(SUB_S_OUT_CARD, outCard, 4);
    ASSERT_TRUE(message);
    const auto& play = std::get<OutCardMessage>(*message);
    EXPECT_EQ(play.next, 2);
    EXPECT_EQ(play.cards, cards("3 4 6"));
    EXPECT_TRUE(play.finished);
    EXPECT_EQ(play.times, 4u);
    EXPECT_EQ(encode(*message), outCard);

    // 0xFB 0xFF 0xFF 0xFF is -5 as a signed number, low byte first. Chair 0 has no cards left, so
    // its list is just the count 0 0; chair 1's is 1 0 and then the card.
    const Bytes end = {0, 1, 0,                                   // reason, first finisher
                       5, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF,        // scores +5, -5
                       9, 0, 0, 0, 0xF7, 0xFF, 0xFF, 0xFF,        // totals
                       0, 0, 1, 0, 0x45,                          // cards left
                       1, 2, 1, 0, 1,    0,    0,    0,    0, 1}; // ranks, five's chair, wins, draws, losses
    auto parsed = decodeServerMessage(SUB_S_GAME_END, end, 2);
    ASSERT_TRUE(parsed);
    const auto& result = std::get<GameEndMessage>(*parsed);
    EXPECT_EQ(result.scores, (std::vector<std::int32_t>{5, -5}));
    EXPECT_EQ(result.cardsLeft[1], cards("s5"));
    EXPECT_EQ(result.black5, 1);
    EXPECT_EQ(result.losses, (std::vector<std::int8_t>{0, 1}));
    EXPECT_EQ(encode(*parsed), end);
    EXPECT_EQ(subOpcodeOf(*parsed), SUB_S_GAME_END);
}

TEST(GameMessages, UnsoundMessagesAreDroppedWhole) {
    struct Case {
        std::uint16_t subOpcode;
        Bytes body;
    };
    const Case cases[] = {
        {SUB_S_OUT_CARD, {2, 0, 0, 0, 1, 9, 1, 0, 0x39, 0, 1, 0, 0}},    // short by a byte
        {SUB_S_OUT_CARD, {2, 0, 4, 0, 1, 9, 1, 0, 0x39, 0, 1, 0, 0, 0}}, // chair 4 at four chairs
        {SUB_S_OUT_CARD, {2, 0, 0, 0, 9, 9, 1, 0, 0x39, 0, 1, 0, 0, 0}}, // no such card type
        {SUB_S_OUT_CARD, {2, 0, 0, 0, 1, 9, 1, 0, 0x53, 0, 1, 0, 0, 0}}, // a damaged card: a joker's suit
        {SUB_S_OUT_CARD, {2, 0, 0, 0, 1, 9, 1, 0, 0x3E, 0, 1, 0, 0, 0}}, // face 14 of hearts
        {SUB_S_GAME_START, {1, 0, 0, 0, 0, 0, 1, 0, 0x65, 13, 0, 13, 0, 13, 0, 13, 0}},
        {SUB_S_PASS, {2, 0, 9, 0, 0xFF, 0xFF}},
        {SUB_S_TUO_GUAN, {0xFF, 0xFF, 1}},
        {SUB_S_UPDATE_RANK, {2, 0, 9}},
        {SUB_S_GAME_START, {1, 0, 0, 0, 0, 0, 60, 0, 0x45}}, // sixty cards announced, one sent
    };
    for (const auto& c : cases) {
        // Each case gets a new state, and its whole text is compared, so a message rejected half
        // way through must not have changed anything.
        GameState state = playing();
        std::string before = stateText(state);
        EXPECT_FALSE(state.receive(c.subOpcode, c.body)) << c.subOpcode;
        EXPECT_EQ(stateText(state), before) << c.subOpcode;
    }
    GameState state = playing();
    std::string before = stateText(state);
    Bytes sevenChairs = fourChairScene;
    sevenChairs[14] = 7;
    EXPECT_FALSE(state.receiveScene(GAME_SCENE_FREE, sevenChairs));
    EXPECT_FALSE(state.receiveScene(GAME_SCENE_OUT_CARD, fourChairScene));
    EXPECT_EQ(stateText(state), before);
}

TEST(GameState, AppliesPlaysPassesAndTheSceneOfEachPhase) {
    GameState state = playing();
    EXPECT_EQ(state.bankerChair(), 0);
    EXPECT_EQ(state.outCardTime(), 25);
    EXPECT_TRUE(state.playWithBombDouble());
    EXPECT_EQ(state.handCardCount(0), 12);
    EXPECT_EQ(state.outCards(0), cards("h9"));

    ASSERT_TRUE(state.receive(SUB_S_OUT_CARD, Bytes{2, 0, 1, 0, 1, 15, 1, 0, 0x22, 0, 1, 0, 0, 0}));
    EXPECT_EQ(state.handCards(1), cards("s5 d4")) << "the rest keeps the order the server sent";
    // Next is chair 3, the passer is 2, and chair 1 still holds the trick. The pass after it has
    // 0xFFFF in the last place: nobody holds the trick any more, so the cards and status of each
    // chair are cleared.
    ASSERT_TRUE(state.receive(SUB_S_PASS, Bytes{3, 0, 2, 0, 1, 0}));
    EXPECT_EQ(state.outCards(0), cards("h9")) << "only the passer changes while the trick goes on";
    EXPECT_EQ(state.userOutStatus(2), USER_OUT_CARD_PASS);
    ASSERT_TRUE(state.receive(SUB_S_PASS, Bytes{1, 0, 3, 0, 0xFF, 0xFF}));
    for (int chair = 0; chair < 4; ++chair) {
        EXPECT_TRUE(state.outCards(chair).empty());
        EXPECT_EQ(state.userOutStatus(chair), USER_OUT_CARD_NULL);
    }
    EXPECT_EQ(state.trickType(), CARD_TYPE_NULL);
    // Chairs off the table give an empty hand or a zero, not a failure.
    EXPECT_EQ(state.handCards(5), Cards{});
    EXPECT_EQ(state.totalScore(-1), 0);

    GameState fresh;
    fresh.setLocalChair(1);
    ASSERT_TRUE(fresh.receiveScene(GAME_SCENE_LIANG_5, [] {
        Bytes scene = fourChairScene;
        // Two cards in hand, banker 3, card counts 10 2 10 10, the trustee flag set for chair 1
        // alone, and 17 seconds left.
        scene.insert(scene.end(), {2, 0, 0x45, 0x14, 3, 0, 10, 0, 2, 0, 10, 0, 10, 0, 0, 1, 0, 0, 17, 0});
        return scene;
    }()));
    EXPECT_EQ(fresh.handCards(1), cards("s5 d4"));
    EXPECT_EQ(fresh.bankerChair(), 3);
    EXPECT_TRUE(fresh.tuoGuan(1));
    EXPECT_EQ(fresh.leftTime(), 17);
    EXPECT_EQ(fresh.black5Chair(), INVALID_CHAIR_ID);
    EXPECT_TRUE(fresh.showBlack5Request(true));
}

/// The black five's phase of the four-chair table, chair 3 the banker, with this hand at chair 1.
Bytes fiveScene(std::initializer_list<std::uint8_t> hand) {
    // Pass two cards: the tail states a fixed count of 2 for chair 1, which has to agree with the
    // hand.
    Bytes scene = fourChairScene;
    scene.insert(scene.end(), {static_cast<std::uint8_t>(hand.size()), 0});
    scene.insert(scene.end(), hand);
    scene.insert(scene.end(), {3, 0, 10, 0, 2, 0, 10, 0, 10, 0, 0, 1, 0, 0, 17, 0});
    return scene;
}

TEST(GameState, ASceneBetweenHandsForgetsTheHandAndKeepsTheSecondsLeft) {
    GameState state;
    state.setLocalChair(1);
    ASSERT_TRUE(state.receiveScene(GAME_SCENE_LIANG_5, fiveScene({0x45, 0x14})));
    // This scene brings no seconds left of its own, so the 17 from the scene before stays, while
    // the hand, the banker and the trustee flag are dropped.
    ASSERT_TRUE(state.receiveScene(GAME_SCENE_FREE, fourChairScene));
    EXPECT_EQ(state.phase(), GAME_SCENE_FREE);
    EXPECT_TRUE(state.handCards(1).empty());
    EXPECT_FALSE(state.tuoGuan(1));
    for (auto chair : {state.bankerChair(), state.black5Chair(), state.currentChair(), state.trickWinner()})
        EXPECT_EQ(chair, INVALID_CHAIR_ID);
    EXPECT_EQ(state.leftTime(), 17) << "the last phase's seconds stay";
}

TEST(GameState, NoRequestOutsideItsPhaseOrWithoutTheBlackFive) {
    GameLogic logic;
    GameState between;
    between.setLocalChair(1);
    ASSERT_TRUE(between.receiveScene(GAME_SCENE_FREE, fourChairScene));
    EXPECT_FALSE(between.tuoGuanRequest(true)) << "no trustee play between hands";

    GameState withoutFive;
    withoutFive.setLocalChair(1);
    ASSERT_TRUE(withoutFive.receiveScene(GAME_SCENE_LIANG_5, fiveScene({0x35, 0x14})));
    EXPECT_FALSE(withoutFive.showBlack5Request(true)) << "the five of hearts is no black five";
    EXPECT_TRUE(withoutFive.tuoGuanRequest(false)) << "trustee play is on at chair 1";

    GameState holder;
    holder.setLocalChair(1);
    ASSERT_TRUE(holder.receiveScene(GAME_SCENE_LIANG_5, fiveScene({0x45, 0x14})));
    // The nine makes it chair 1's turn without changing the phase. The black five would beat it,
    // so the refusals below come from the phase, not from the turn or the cards.
    ASSERT_TRUE(holder.receive(SUB_S_OUT_CARD, Bytes{1, 0, 0, 0, 1, 9, 1, 0, 0x39, 0, 1, 0, 0, 0}));
    EXPECT_EQ(holder.phase(), GAME_SCENE_LIANG_5);
    EXPECT_FALSE(holder.passRequest()) << "no pass before the black five's decision";
    EXPECT_FALSE(holder.outCardRequest(logic.getCardType(cards("s5"))));
    EXPECT_TRUE(holder.showBlack5Request(false));
}

TEST(GameState, GuardsSendNothingThatTheRulesForbid) {
    GameState state = playing();
    GameLogic logic;
    EXPECT_TRUE(state.outCardRequest(logic.getCardType(cards("c2"))));
    EXPECT_FALSE(state.outCardRequest(logic.getCardType(cards("d4")))) << "does not beat the nine";
    // The hand has c2 but not h2. A two beats the nine, so the request is made, only with no
    // position in it.
    const auto lacking = state.outCardRequest(logic.getCardType(cards("h2")));
    ASSERT_TRUE(lacking) << "a play with a card the hand lacks still goes";
    EXPECT_TRUE(std::get<OutCardRequest>(*lacking).positions.empty()) << "the card names no position";
    EXPECT_TRUE(state.passRequest());
    EXPECT_FALSE(state.showBlack5Request(true)) << "the five's phase is over";
    // Trustee play is off here, so asking for on gives a request, and asking for off, which
    // changes nothing, gives none.
    EXPECT_TRUE(state.tuoGuanRequest(true));
    EXPECT_FALSE(state.tuoGuanRequest(false));

    auto positions = std::get<OutCardRequest>(*state.outCardRequest(logic.getCardType(cards("s5"))));
    EXPECT_EQ(positions.positions, std::vector<std::uint8_t>{0});

    // Chair 1 passes, the turn goes to chair 2 and chair 0 still holds the trick. The later pass
    // ends the trick and gives chair 1 the lead.
    ASSERT_TRUE(state.receive(SUB_S_PASS, Bytes{2, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(state.passRequest()) << "not the local turn";
    ASSERT_TRUE(state.receive(SUB_S_PASS, Bytes{1, 0, 3, 0, 0xFF, 0xFF}));
    EXPECT_FALSE(state.passRequest()) << "a leader cannot pass";
    // This leader has nothing to beat, so the prompts exist but hold no cards.
    state.checkPrompts();
    EXPECT_EQ(state.prompts()->index, 0);
    EXPECT_TRUE(state.prompts()->cards.empty());
    EXPECT_TRUE(state.outCardRequest(logic.getCardType(cards("d4"))));
    // In the hand s5 c2 d4 the d4 is at position 2 and h4 is missing. The request still says pair.
    const auto half = state.outCardRequest(logic.getCardType(cards("h4 d4")));
    ASSERT_TRUE(half);
    EXPECT_EQ(std::get<OutCardRequest>(*half).type, CARD_TYPE_PAIRS);
    EXPECT_EQ(std::get<OutCardRequest>(*half).positions, std::vector<std::uint8_t>{2})
        << "only the four of diamonds is held";
    ASSERT_TRUE(state.receive(SUB_S_UPDATE_RANK, Bytes{1, 0, 1}));
    EXPECT_FALSE(state.outCardRequest(logic.getCardType(cards("d4")))) << "a finished player plays no more";
}

TEST(GameState, HintsFollowTheTrickWinnersPlay) {
    GameState state = playing();
    state.checkPrompts();
    ASSERT_TRUE(state.prompts());
    // The trick is the nine, key 9. c2 counts 15 and s5 17, so they are offered lowest first; d4
    // counts 4 and is left out. Of the flipped cards c2 is picked, also the first prompt, and d4
    // alone gives nothing.
    EXPECT_EQ(state.prompts()->cards, (std::vector<Cards>{cards("c2"), cards("s5")}));
    EXPECT_EQ(state.flipOutCards(cards("d4 c2 s5")), cards("c2"));
    EXPECT_FALSE(state.flipOutCards(cards("d4")));
}

} // namespace
} // namespace veruvu::vaz
