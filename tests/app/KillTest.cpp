#include "app/ChildProgram.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

namespace veruvu::testing {

namespace {

using namespace std::chrono_literals;

/// Enough for a start, a login and a round on a slow machine.
constexpr auto kPatience = 120s;

/// What a run of the churn can be killed in, and how long that lasts at most, in milliseconds. A
/// settlement's kill lands where the churn stops in it, or that long after it goes on.
struct Moment {
    std::string_view phase;
    int longest;
};
constexpr std::array kMoments{Moment{"start", 1500}, Moment{"bank", 80}, Moment{"purchase", 250},
                              Moment{"hand", 4000}, Moment{"settlement", 600}};
/// Where the churn stops in a hand's settlement: nothing written yet, written but not committed, and
/// committed before the player is told.
constexpr std::array<std::string_view, 3> kHolds{"begun", "written", "committed"};

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// A hand as the table showed it: its journal line (0 when it moved no wealth), the player's score, and
/// every chair's.
struct ShownHand {
    std::int64_t line = 0;
    std::int64_t mine = 0;
    std::vector<std::int64_t> scores;
};

/// What the runs said they began, kept and showed, over every run on the folder.
struct Told {
    std::map<std::string, int, std::less<>> begun;
    std::map<std::string, int, std::less<>> kept;
    std::int64_t lastKeptLine = 0;
    std::vector<ShownHand> shown;
    /// Hands whose settlement was killed before it committed.
    int unsettled = 0;

    void take(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            if (line.starts_with("begin "))
                ++begun[line.substr(6)];
            if (line.starts_with("kept ")) {
                const auto space = line.rfind(' ');
                ++kept[line.substr(5, space - 5)];
                lastKeptLine = std::max<std::int64_t>(lastKeptLine, std::stoll(line.substr(space + 1)));
            }
            if (line.starts_with("shown ")) {
                std::istringstream words(line.substr(6));
                ShownHand hand;
                words >> hand.line >> hand.mine;
                for (std::int64_t score = 0; words >> score;)
                    hand.scores.push_back(score);
                shown.push_back(hand);
            }
        }
    }
};

/// Nothing when the statement's table is missing, as it is when the first start was killed early.
std::int64_t count(local::Transaction& transaction, std::string_view sql) {
    for (const std::string_view table : {"recharge_orders", "hands_played"})
        if (sql.find(table) != sql.npos &&
            !transaction.row("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                             {std::string(table)}))
            return 0;
    return transaction.row(sql)->integer(0);
}

/// What the folder holds agrees with itself, and with what the runs said they kept and began.
void expectSoundFolder(const Path& folder, const Told& told, std::string_view after) {
    SCOPED_TRACE(fmt::format("after {}", after));
    local::Store store(folder / "centre" / "centre.db");
    store.transact([&](local::Transaction& t) {
        EXPECT_EQ(
            count(t, "SELECT COUNT(*) FROM purses p WHERE balance <> (SELECT COALESCE(SUM(delta), 0) "
                     "FROM ledger l WHERE l.kind = 'purse' AND l.user_id = p.user_id AND l.what = p.purse)"),
            0)
            << "a purse that its journal does not add up to";
        EXPECT_EQ(
            count(t, "SELECT COUNT(*) FROM (SELECT user_id, what, SUM(delta) AS sum FROM ledger WHERE kind = "
                     "'purse' GROUP BY user_id, what) l WHERE sum <> COALESCE((SELECT balance FROM purses p "
                     "WHERE p.user_id = l.user_id AND p.purse = l.what), 0)"),
            0)
            << "a journal that no purse shows";
        EXPECT_EQ(
            count(t, "SELECT COUNT(*) FROM items i WHERE count <> (SELECT COALESCE(SUM(delta), 0) "
                     "FROM ledger l WHERE l.kind = 'item' AND l.user_id = i.user_id AND l.what = i.item_id)"),
            0)
            << "an item count that its journal does not add up to";
        EXPECT_GE(count(t, "SELECT COALESCE(MAX(id), 0) FROM ledger"), told.lastKeptLine)
            << "a change that a run had kept is lost";

        const auto paid = count(t, "SELECT COUNT(*) FROM recharge_orders WHERE paid IS NOT NULL");
        const auto credits = fmt::format("SELECT COUNT(*) FROM ledger WHERE reason = '{}' AND kind = 'purse'",
                                         local::LedgerReason::Recharge);
        EXPECT_EQ(count(t, credits), paid) << "each paid order is credited once, and only a paid one";
        EXPECT_GE(paid, told.kept.at("purchase"));
        EXPECT_LE(paid, told.begun.at("purchase"));

        const auto hands = count(t, "SELECT COUNT(*) FROM hands_played");
        EXPECT_GE(hands, told.kept.at("hand"));
        EXPECT_GE(hands, told.kept.at("settlement")) << "a committed settlement is lost";
        EXPECT_LE(hands, told.begun.at("hand") - told.unsettled)
            << "a hand settled twice, or a settlement killed before its commit left its hand behind";
        for (const auto& hand : told.shown) {
            SCOPED_TRACE(fmt::format("the hand shown with journal line {}", hand.line));
            EXPECT_EQ(std::accumulate(hand.scores.begin(), hand.scores.end(), std::int64_t{0}), 0)
                << "the table's gains and losses do not cancel out";
            const auto booked =
                hand.line == 0 ? std::optional<local::Row>()
                               : t.row("SELECT delta FROM ledger WHERE id = ? AND reason = ? AND what = ?",
                                       {hand.line, std::string(local::LedgerReason::HandResult),
                                        std::int64_t{static_cast<int>(local::Purse::Wealth)}});
            EXPECT_EQ(booked ? booked->integer(0) : 0, hand.mine)
                << "the player was shown a score that the journal does not hold";
        }
        const auto handResults = fmt::format("SELECT COUNT(*) FROM ledger WHERE reason = '{}' AND delta > 0",
                                             local::LedgerReason::HandResult);
        EXPECT_EQ(count(t, handResults), count(t, "SELECT COUNT(*) FROM hands_played WHERE won = 1"))
            << "a won hand and its winnings are kept together";

        const auto bankLines = [&](std::string_view reason) {
            return count(t, fmt::format("SELECT COUNT(*) FROM ledger WHERE reason = '{}' AND what = {}",
                                        reason, static_cast<int>(local::Purse::Bank)));
        };
        const auto deposits = bankLines("deposit");
        const auto withdrawals = bankLines("withdrawal");
        EXPECT_GE(deposits, told.kept.at("deposit"));
        EXPECT_LE(deposits, told.begun.at("bank"));
        EXPECT_EQ(
            count(t, "SELECT COALESCE(SUM(delta), 0) FROM ledger WHERE reason IN ('deposit', 'withdrawal')"),
            0)
            << "a bank move that took from one purse without giving to the other";
        EXPECT_GE(withdrawals, told.kept.at("withdrawal"));
        EXPECT_LE(withdrawals, deposits);
    });
}

/// VERUVU_CHURN_PROGRAM names another build of it, for a long run beside a build that goes on.
Path churnProgram() {
    const char* other = std::getenv("VERUVU_CHURN_PROGRAM");
    return other && *other ? Path(other) : Path(VERUVU_CHURN);
}

/// The moment of each kill: the first kills go through every moment once, in an order of chance, so that
/// a short run has one of each; then moments at random.
std::vector<Moment> momentsOfKills(int kills, std::mt19937_64& chance) {
    std::vector<Moment> moments(kMoments.begin(), kMoments.end());
    std::ranges::shuffle(moments, chance);
    moments.resize(std::min<std::size_t>(moments.size(), static_cast<std::size_t>(kills)));
    while (moments.size() < static_cast<std::size_t>(kills))
        moments.push_back(
            kMoments[std::uniform_int_distribution<std::size_t>(0, kMoments.size() - 1)(chance)]);
    return moments;
}

} // namespace

// The program is killed at random moments of its start, of bank moves, of purchases and of hands, and in
// a hand's settlement: before its rows are written, once they are and before the commit, after the commit
// before the player is told, or a moment after any of these. It is started again on the same folder each
// time. VERUVU_KILLS sets how many kills (1000 for the full run) and VERUVU_KILL_SEED the chance.
TEST(KilledAtRandomMoments, NothingIsLostOrDoubledAndTheProgramStartsAgain) {
    const int kills = fromEnvironment("VERUVU_KILLS", static_cast<int>(kMoments.size()));
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("VERUVU_KILL_SEED", 20261229));
    std::mt19937_64 chance(seed);
    const Path folder = std::filesystem::temp_directory_path() / fmt::format("veruvu-kills-{}", ::getpid());
    SCOPED_TRACE(fmt::format("VERUVU_KILL_SEED={} VERUVU_KILLS={}, on {}", seed, kills, folder.string()));
    std::filesystem::remove_all(folder);
    Told told;
    told.kept = {{"deposit", 0}, {"withdrawal", 0}, {"purchase", 0}, {"hand", 0}, {"settlement", 0}};
    told.begun = {{"bank", 0}, {"purchase", 0}, {"hand", 0}};
    std::map<std::string, int> killsIn;
    const auto started = std::chrono::steady_clock::now();

    const auto moments = momentsOfKills(kills, chance);
    for (int kill = 0; kill < kills; ++kill) {
        const auto& moment = moments[kill];
        const auto delay =
            std::chrono::milliseconds(std::uniform_int_distribution(0, moment.longest)(chance));
        const bool settlement = moment.phase == "settlement";
        const auto hold = kHolds[std::uniform_int_distribution<std::size_t>(0, kHolds.size() - 1)(chance)];
        const bool atTheHold = settlement && std::bernoulli_distribution(0.5)(chance);
        std::vector<std::string> arguments{"--data-dir", folder.string(), "--seed", std::to_string(kill + 1)};
        if (settlement)
            arguments.insert(arguments.end(), {"--hold-settlement", std::string(hold)});
        ChildProgram churn(churnProgram(), arguments);
        if (moment.phase != "start") {
            ASSERT_TRUE(churn.readUntil("logged-in", kPatience))
                << "run " << kill << " did not log in again:\n"
                << churn.errors();
            const auto awaited =
                settlement ? fmt::format("holding {}", hold) : fmt::format("begin {}", moment.phase);
            ASSERT_TRUE(churn.readUntil(awaited, kPatience))
                << "run " << kill << " never said " << awaited << ":\n"
                << churn.errors();
        }
        if (!atTheHold) {
            churn.closeInput();
            const auto until = std::chrono::steady_clock::now() + delay;
            while (std::chrono::steady_clock::now() < until)
                churn.readLine(std::chrono::duration_cast<std::chrono::milliseconds>(
                    until - std::chrono::steady_clock::now()));
        }
        churn.kill();
        told.take(churn.seen);
        if (atTheHold && hold != "committed")
            ++told.unsettled;
        const auto where = !settlement ? std::string(moment.phase)
                                       : fmt::format("settlement {} {}", atTheHold ? "at" : "after", hold);
        ++killsIn[where];
        expectSoundFolder(folder, told,
                          fmt::format("kill {} in {} at {} ms", kill, where, atTheHold ? 0 : delay.count()));
        if (HasFailure())
            break;
    }

    ChildProgram last(churnProgram(), {"--data-dir", folder.string(), "--rounds", "1"});
    const int exitCode = last.wait();
    told.take(last.seen);
    EXPECT_EQ(exitCode, 0) << last.errors();
    ASSERT_FALSE(last.seen.empty());
    EXPECT_EQ(last.seen.back(), "done") << "a whole round after the kills";
    expectSoundFolder(folder, told, "a last whole round");
    std::string figures;
    for (const auto& [phase, number] : killsIn)
        figures += fmt::format(" {} in {},", number, phase);
    const auto minutes =
        std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - started).count();
    std::cout << fmt::format("kills:{} seed {}; kept {} deposits, {} purchases, {} hands; {} settlements "
                             "committed, {} killed before their commit, {} shown; {:.1f} minutes\n",
                             figures, seed, told.kept["deposit"], told.kept["purchase"], told.kept["hand"],
                             told.kept["settlement"], told.unsettled, told.shown.size(), minutes);
    if (!HasFailure())
        std::filesystem::remove_all(folder);
}

} // namespace veruvu::testing
