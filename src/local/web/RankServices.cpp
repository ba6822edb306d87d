/*
 * Builds the two leaderboards and keeps what each player chose to show on them. board() gathers
 * the qualifying players, adds the computer people, sorts them together and cuts the list, while
 * editStatus() and editMotto() write the rank_profiles rows that later boards read. No score is
 * stored here: activity comes from the purses and wins from the ledger at each request. A user
 * without a profile row counts as shown on both boards with an empty motto, so the defaults in the
 * schema, in Profile and in the COALESCE calls of the queries must agree.
 */
#include "local/web/RankServices.h"

#include "base/Json.h"
#include "base/Text.h"
#include "local/room/ComputerPeople.h"
#include "local/store/Store.h"
#include "local/store/Users.h"

#include <fmt/core.h>

#include <ctime>

namespace veruvu::local {

namespace {

constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS rank_profiles (
    user_id INTEGER PRIMARY KEY REFERENCES users(id),
    motto TEXT NOT NULL DEFAULT '',
    on_activity INTEGER NOT NULL DEFAULT 1,
    on_winners INTEGER NOT NULL DEFAULT 1
);
)sql";

constexpr std::string_view kBadStatus = "上榜设置有误";
constexpr std::string_view kMottoTooLong = "宣言最多20个字";
constexpr int kMaxMottoLength = 20;
constexpr int kBoardRows = 50;
/// How long a client may show a board again without asking.
constexpr UnixTime kFreshSeconds = 60;

// The numbers are also the values of the request field "Type", which editStatus() casts straight
// to this enum.
enum class Board { Activity = 1, Winners = 2 };

// One row of a board before it becomes JSON. Both board() and peopleOn() fill it by position, so a
// change in the order of the fields must be followed there.
struct Standing {
    std::string name;
    int faceId = 0;
    std::string customFace;
    std::string motto;
    Amount score = 0;
    /// 0 for a regular of the centre.
    UserId user = 0;
};

// The start of the local day that holds `now`: 14:30:15 becomes 00:00:00 of the same date. Setting
// tm_isdst to -1 lets mktime work out whether summer time held at midnight, which may differ from
// `now` on the day the clocks change.
UnixTime localMidnight(UnixTime now) {
    const std::time_t seconds = now;
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// A column name cannot be bound as an SQL parameter, so it is formatted into the statement; it
// comes from these two literals and never from the request text.
std::string_view statusColumn(Board board) {
    return board == Board::Activity ? "on_activity" : "on_winners";
}

class RankService {
public:
    RankService(const Centre& centre, std::vector<RankRegular> regulars)
        : _centre(centre), _regulars(std::move(regulars)) {}

    HttpResponse board(const WebCall& call, Board board) const {
        return _centre.store.transact([&](Transaction& transaction) {
            const UserId user = *call.user;
            const auto profile = profileOf(transaction, user);
            auto standings = peopleOn(transaction, board);
            // The regulars are appended after the players and are not filtered, so one with a
            // score of 0 can still fill a row. Their `user` stays 0.
            for (const auto& regular : _regulars)
                standings.push_back({regular.name, regular.faceId, "", regular.motto,
                                     board == Board::Activity ? regular.activity : regular.wins});
            // The sort is stable and descending, so at equal scores a player stands above a
            // regular, and regulars keep the order of their file.
            std::ranges::stable_sort(standings, std::greater{}, &Standing::score);
            if (std::ssize(standings) > kBoardRows)
                standings.resize(kBoardRows);
            Json rows = Json::array();
            int myRank = 0;
            for (const auto& standing : standings) {
                Json row{{"NickName", standing.name},
                         {"FaceId", standing.faceId},
                         {"CustomFaceId", standing.customFace}};
                if (board == Board::Activity)
                    row["SignATure"] = standing.motto;
                else
                    row["WinRound"] = standing.score;
                rows.push_back(std::move(row));
                // The row has just been appended, so the size of the list is its rank counted from
                // 1. The rank stays 0 for a caller who is hidden, has no score or falls below the
                // fiftieth row.
                if (standing.user == user)
                    myRank = static_cast<int>(rows.size());
            }
            Json self{{"Nickname", _centre.users.find(transaction, user)->nickname},
                      {"RBStatus", profile.on(board) ? 1 : 0},
                      {"MyRank", myRank}};
            // The caller's own motto and wins are read apart from the rows, so they are right even
            // when he is not on the board.
            if (board == Board::Activity)
                self["SignATure"] = profile.motto;
            else
                self["WinRound"] = winsToday(transaction, user);
            // TotalCount is the number of rows sent, at most 50, and not the number of people who
            // qualify. ExpirationTime is a point in time, not a duration.
            return WebReply::success({{"TotalCount", rows.size()},
                                      {"ExpirationTime", theClock->now() + kFreshSeconds},
                                      {"Rank", rows},
                                      {"Self", self}});
        });
    }

    HttpResponse editStatus(const WebCall& call) const {
        const auto type = call.integer("Type");
        const auto status = call.integer("RBStatus");
        // Both fields must be present and in range before the cast to Board below; otherwise a
        // stray type would fall through to the winners column.
        if (!type || (*type != 1 && *type != 2) || !status || (*status != 0 && *status != 1))
            return WebReply::refusal(kBadStatus);
        _centre.store.transact([&](Transaction& transaction) {
            // The UPDATE changes nothing when the user has no row yet, so the row is made first in
            // the same transaction.
            ensureProfile(transaction, *call.user);
            transaction.run(fmt::format("UPDATE rank_profiles SET {} = ? WHERE user_id = ?",
                                        statusColumn(static_cast<Board>(*type))),
                            {*status, *call.user});
        });
        return WebReply::success();
    }

    // The motto is trimmed before it is measured, so surrounding blanks do not count towards the
    // limit. A missing or blank field stores an empty motto, which is how a player clears it.
    HttpResponse editMotto(const WebCall& call) const {
        const std::string motto(trim(call.field("SignATure").value_or("")));
        if (std::ssize(characters(motto)) > kMaxMottoLength)
            return WebReply::refusal(kMottoTooLong);
        _centre.store.transact([&](Transaction& transaction) {
            ensureProfile(transaction, *call.user);
            transaction.run("UPDATE rank_profiles SET motto = ? WHERE user_id = ?", {motto, *call.user});
        });
        return WebReply::success();
    }

private:
    struct Profile {
        std::string motto;
        bool onActivity = true, onWinners = true;
        bool on(Board board) const { return board == Board::Activity ? onActivity : onWinners; }
    };

    // Leaves an existing row as it is, so a motto set earlier survives a change of status and the
    // other way round.
    static void ensureProfile(Transaction& transaction, UserId user) {
        transaction.run("INSERT OR IGNORE INTO rank_profiles (user_id) VALUES (?)", {user});
    }

    static Profile profileOf(Transaction& transaction, UserId user) {
        const auto row = transaction.row(
            "SELECT motto, on_activity, on_winners FROM rank_profiles WHERE user_id = ?", {user});
        return row ? Profile{row->text(0), row->integer(1) != 0, row->integer(2) != 0} : Profile{};
    }

    /// The people who play here and stand on the board, with what the board ranks them by.
    static std::vector<Standing> peopleOn(Transaction& transaction, Board board) {
        // The activity query uses a LEFT JOIN and then drops balances of 0. The winners query
        // joins the ledger directly, so a user without a win today yields no row, and it counts
        // the credits to the wealth purse booked as hand results: three won hands and two lost
        // ones give 3. The amount won plays no part.
        const auto sql =
            board == Board::Activity
                ? fmt::format("SELECT u.id, u.nickname, u.face_id, u.custom_face, COALESCE(r.motto, ''), "
                              "COALESCE(p.balance, 0) FROM users u LEFT JOIN rank_profiles r ON r.user_id = "
                              "u.id LEFT JOIN purses p ON p.user_id = u.id AND p.purse = {} WHERE "
                              "COALESCE(r.on_activity, 1) = 1 AND COALESCE(p.balance, 0) > 0",
                              static_cast<int>(Purse::ActiveScore))
                : fmt::format("SELECT u.id, u.nickname, u.face_id, u.custom_face, '', COUNT(l.id) FROM users "
                              "u JOIN ledger l ON l.user_id = u.id AND l.reason = ? AND l.kind = 'purse' AND "
                              "l.what = {} AND l.delta > 0 AND l.time >= ? LEFT JOIN rank_profiles r ON "
                              "r.user_id = u.id WHERE COALESCE(r.on_winners, 1) = 1 GROUP BY u.id",
                              static_cast<int>(Purse::Wealth));
        // Only the winners query has placeholders, and they are bound in the order of the text:
        // first the reason, then midnight.
        std::vector<SqlValue> parameters;
        if (board == Board::Winners)
            parameters = {std::string(LedgerReason::HandResult), localMidnight(theClock->now())};
        std::vector<Standing> standings;
        for (const auto& row : transaction.rows(sql, parameters))
            standings.push_back({row.text(1), static_cast<int>(row.integer(2)), row.text(3), row.text(4),
                                 row.integer(5), row.integer(0)});
        return standings;
    }

    // Counts by the same conditions as the winners query in peopleOn(); a change to one must be
    // made to the other, or a player's own figure would differ from his row. COUNT(*) yields a row
    // even when nothing matches, so the result can be dereferenced.
    static Amount winsToday(Transaction& transaction, UserId user) {
        return transaction
            .row(
                fmt::format("SELECT COUNT(*) FROM ledger WHERE user_id = ? AND reason = ? AND kind = 'purse' "
                            "AND what = {} AND delta > 0 AND time >= ?",
                            static_cast<int>(Purse::Wealth)),
                {user, std::string(LedgerReason::HandResult), localMidnight(theClock->now())})
            ->integer(0);
    }

    Centre _centre;
    std::vector<RankRegular> _regulars;
};

struct RegularFile {
    std::vector<RankRegular> regulars;
    VERUVU_FIELDS(regulars)
};

} // namespace

// The face is not among the fields read from the file; it is looked up by name, so that a person
// looks the same here as at the tables. An unknown name stops the loading with an exception.
std::vector<RankRegular> loadRankRegulars() {
    auto regulars = readContent<RegularFile>("rank.json").regulars;
    for (auto& regular : regulars) {
        const auto face = computerPersonFace(regular.name);
        if (!face)
            throw std::runtime_error(fmt::format(
                "the centre's content local/rank.json names {}, who plays at no table", regular.name));
        regular.faceId = *face;
    }
    return regulars;
}

void addRankService(WebRouter& router, const Centre& centre, std::vector<RankRegular> regulars) {
    centre.store.addTables(kSchema);
    // The four handlers share this one service, and their copies of the pointer keep it alive as
    // long as the routes exist.
    auto service = std::make_shared<RankService>(centre, std::move(regulars));
    constexpr Access kReader{kLowerUidKey};
    router.add("GET", "/v2/Rank/UserVipRank", kReader,
               [service](const WebCall& call) { return service->board(call, Board::Activity); });
    router.add("GET", "/v2/Rank/GameWinRoundRank", kReader,
               [service](const WebCall& call) { return service->board(call, Board::Winners); });
    router.add("POST", "/v2/Rank/EditRBStatus", kSession,
               [service](const WebCall& call) { return service->editStatus(call); });
    router.add("POST", "/v2/Rank/EditSignATure", kSession,
               [service](const WebCall& call) { return service->editMotto(call); });
}

} // namespace veruvu::local
