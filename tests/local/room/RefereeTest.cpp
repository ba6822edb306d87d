/*
 * Exercises the referee with seeded tables, from whole hands played by computer or random players
 * down to single requests it has to refuse. Tests either let the table play a hand through, or
 * start one and feed the referee messages and time-outs by hand. The referee answers through an
 * outbox that takeOutbox empties, so the number of messages taken after a request shows whether it
 * was accepted. Fixed seeds make a failing hand repeatable.
 */
#include "local/room/Table.h"

#include <fmt/core.h>

#include <numeric>
#include <set>

namespace veruvu::local::testing {
namespace {

// Three seat counts with both settings of each of the two options give 12 tables.
std::vector<RefereeRules> everyTable() {
    std::vector<RefereeRules> tables;
    for (std::uint16_t seats = 4; seats <= 6; ++seats)
        for (bool a23 : {false, true})
            for (bool bombs : {false, true})
                tables.push_back({.seats = seats, .baseScore = 3, .a23Link = a23, .bombDouble = bombs});
    return tables;
}

TEST(Referee, SeededHandsEndSettleToZeroAndKeepEveryClientInStep) {
    auto tables = everyTable();
    int hands = handCount(300), played = 0;
    for (std::size_t t = 0; played < hands; ++t) {
        Table table(tables[t % tables.size()], 1000 + t);
        // About three chairs in ten get a wealth of 0 to 20, so that some losses meet a purse too
        // small for them. The scores must still sum to 0 and no wealth may fall below 0.
        for (std::uint16_t chair = 0; chair < table.referee.rules().seats; ++chair)
            if (table.random.chance(0.3))
                table.referee.setWealth(chair, table.random.between(0, 20));
        std::uint16_t nextBanker = INVALID_CHAIR_ID;
        for (int hand = 0; hand < 8 && played < hands; ++hand, ++played) {
            ASSERT_TRUE(table.playHand(0.05)) << "table " << t << " hand " << hand;
            const auto& scores = table.referee.lastScores();
            ASSERT_EQ(std::accumulate(scores.begin(), scores.end(), 0), 0);
            for (std::size_t chair = 0; chair < scores.size(); ++chair)
                ASSERT_GE(table.referee.wealth(chair), 0);
            // Whoever finished first banks the next hand; the first hand at a table has no such
            // winner to check against.
            if (nextBanker != INVALID_CHAIR_ID) {
                ASSERT_EQ(table.referee.banker(), nextBanker);
            }
            for (std::size_t chair = 0; chair < scores.size(); ++chair)
                if (table.referee.rank(chair) == USER_RANK_FIRST)
                    nextBanker = chair;
        }
    }
}

TEST(Referee, DealsEveryCardRoundFromTheBankerSortedHighToLow) {
    for (std::uint16_t seats = 4; seats <= 6; ++seats) {
        Table table({.seats = seats}, seats);
        table.referee.startHand();
        std::multiset<CardCode> dealt;
        std::uint16_t banker = table.referee.banker();
        for (const Outgoing& message : table.referee.takeOutbox()) {
            // Taking GameStartMessage out of the variant throws on any other type, so this also
            // checks that a new hand sends nothing else.
            auto start =
                std::get<GameStartMessage>(*decodeServerMessage(message.subOpcode, message.body, seats));
            Cards sorted = start.cards;
            sortCardList(sorted);
            EXPECT_EQ(start.cards, sorted);
            // Counted round from the banker, the cards left over go to the first places. With 5
            // seats each gets 10 and the 2 spare cards give the banker and the next chair 11; with
            // 6 seats the first four get 9 and the others 8.
            auto place = (message.chair + seats - banker) % seats;
            EXPECT_EQ(start.cards.size(), 52 / seats + (place < 52 % seats ? 1 : 0));
            dealt.insert(start.cards.begin(), start.cards.end());
        }
        EXPECT_EQ(dealt.size(), 52u);
        // The multiset counts repeated cards too, so its size shows that 52 were dealt, and the
        // set shows that no two are the same.
        EXPECT_EQ(std::set<CardCode>(dealt.begin(), dealt.end()).size(), 52u);
    }
}

TEST(Referee, RefusesRequestsThatTheRulesForbid) {
    Table table({.seats = 4}, 7);
    Referee& referee = table.referee;
    referee.startHand();
    // Drops the messages of the deal, which would otherwise be counted with the first request's.
    referee.takeOutbox();
    std::uint16_t holder = referee.black5Holder(), other = (holder + 1) % 4;
    // Returns how many messages a request caused: 4 means it was accepted and told to the whole
    // table, 0 that it was refused without a reply.
    auto send = [&](std::uint16_t chair, const ClientMessage& message) {
        referee.receive(chair, subOpcodeOf(message), encode(message));
        return referee.takeOutbox().size();
    };
    EXPECT_EQ(send(4, ShortMsgRequest{1}), 0u) << "a chair outside the table";
    EXPECT_EQ(send(other, ShortMsgRequest{1}), 4u);
    EXPECT_EQ(send(other, ShowBlack5Request{true}), 0u) << "only the holder decides";
    EXPECT_EQ(send(holder, ShowBlack5Request{true}), 4u);
    EXPECT_EQ(referee.times(), 2u);
    EXPECT_EQ(referee.knownBlack5(), holder);

    std::uint16_t banker = referee.banker(), next = (banker + 1) % 4;
    const Cards& hand = referee.hand(banker);
    // A request names cards by their position in the hand. Hands are sorted high to low, so the
    // last position holds the lowest card.
    auto lowest = static_cast<std::uint8_t>(hand.size() - 1);
    auto key = static_cast<std::uint8_t>(getCardLogicValue(hand.back()));
    EXPECT_EQ(send(next, OutCardRequest{CARD_TYPE_SINGLE, key, {0}}), 0u) << "out of turn";
    EXPECT_EQ(send(banker, PassRequest{}), 0u) << "a leader cannot pass";
    EXPECT_EQ(send(banker, OutCardRequest{CARD_TYPE_PAIRS, key, {lowest}}), 0u) << "a false type";
    // The same position twice must not pass as a card, nor may the next request's position 60,
    // which lies past the end of the hand.
    EXPECT_EQ(send(banker, OutCardRequest{CARD_TYPE_SINGLE, key, {lowest, lowest}}), 0u);
    EXPECT_EQ(send(banker, OutCardRequest{CARD_TYPE_SINGLE, key, {60}}), 0u);
    // Sent as raw bytes because encode builds complete messages.
    referee.receive(banker, SUB_C_OUT_CARD, Bytes{1, key, 1});
    EXPECT_TRUE(referee.takeOutbox().empty()) << "a short request";
    // The same chair can still lead, so the refused requests changed neither its hand nor the
    // turn.
    EXPECT_EQ(send(banker, OutCardRequest{CARD_TYPE_SINGLE, key, {lowest}}), 4u);
    EXPECT_EQ(send(next, OutCardRequest{CARD_TYPE_SINGLE, 4, {lowest}}), 0u) << "a four never beats";
}

TEST(Referee, ATimeOutKeepsTheFiveHiddenLeadsTheLowestCardAndTurnsTrusteeOn) {
    Table table({.seats = 5}, 11);
    Referee& referee = table.referee;
    referee.startHand();
    referee.takeOutbox();
    // The first time-out falls on the choice whether to show the five. It stays hidden, the holder
    // goes into trustee play and the playing phase begins.
    referee.timeOut();
    EXPECT_EQ(referee.phase(), GAME_SCENE_OUT_CARD);
    EXPECT_EQ(referee.knownBlack5(), INVALID_CHAIR_ID);
    EXPECT_TRUE(referee.trustee(referee.black5Holder()));
    referee.takeOutbox();

    std::uint16_t banker = referee.banker();
    // Copied before the time-out, which plays this card out of the hand.
    CardCode lowest = referee.hand(banker).back();
    referee.timeOut();
    EXPECT_EQ(referee.outCards(banker), Cards{lowest});
    EXPECT_TRUE(referee.trustee(banker));
    // The third time-out falls on the chair after the banker, which passes instead of having a
    // card chosen for it.
    referee.timeOut();
    EXPECT_EQ(referee.outStatus((banker + 1) % 5), USER_OUT_CARD_PASS);
}

TEST(ComputerPlayers, OutscorePlayersWhoMoveAtRandom) {
    std::int64_t computer = 0, chance = 0;
    int computerSeats = 0, chanceSeats = 0;
    int hands = handCount(200);
    for (int t = 0; t * 10 < hands; ++t) {
        Table table({.seats = 5, .bombDouble = t % 2 == 0}, 500 + t);
        // The random seats shift by one from table to table: chairs 0, 2 and 4 on even tables, 1
        // and 3 on odd ones. Each chair is thus held by both kinds, and neither gains from its
        // place.
        for (std::uint16_t chair = 0; chair < 5; ++chair)
            table.randomSeats[chair] = (chair + t) % 2 == 0;
        for (int hand = 0; hand < 10; ++hand) {
            ASSERT_TRUE(table.playHand());
            for (std::uint16_t chair = 0; chair < 5; ++chair) {
                auto score = table.referee.lastScores()[chair];
                (table.randomSeats[chair] ? chance : computer) += score;
                ++(table.randomSeats[chair] ? chanceSeats : computerSeats);
            }
        }
    }
    // The two kinds hold different numbers of seats, 3 against 2 at each table, so the totals are
    // compared as averages per seat and hand.
    double perComputer = static_cast<double>(computer) / computerSeats;
    double perChance = static_cast<double>(chance) / chanceSeats;
    fmt::print("computer players {:+.3f} a hand, random players {:+.3f} a hand\n", perComputer, perChance);
    EXPECT_GT(perComputer, perChance + 0.3);
}

} // namespace
} // namespace veruvu::local::testing
