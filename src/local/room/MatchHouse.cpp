/*
 * Runs the match rooms from sign-up to prize. A sign-up pays the fee and is stored, computer
 * players take the open seats, startRun seats everyone at the run's table, and the table's report
 * after each hand leads to finishRun, which ranks the chairs by chips and pays the place. Each
 * room keeps its runs, entrants, table and timers together, and the newest run is the one that
 * clients are shown. Changes are made to the room first and then announced to the attached
 * sessions with the same room id. Fees and prizes go through the ledger inside store transactions.
 */
#include "local/room/MatchHouse.h"

#include "base/Log.h"
#include "base/Text.h"
#include "local/room/ComputerPeople.h"
#include "local/room/LocalMatchSession.h"
#include "local/room/TableWallets.h"

#include <regex>

namespace veruvu::local {

namespace {

using namespace HallConstants;
using ServiceString::GameDefine::MSG_FLAG_SHOW_POPUP;
using ServiceString::GameDefine::MSG_TYPE_MATCH;
using ServiceString::GameDefine::USER_MATCH_FLAG_FINISHED;
using ServiceString::GameDefine::USER_MATCH_FLAG_MATCHER;

// The fee is written down as it was paid, so that it can be paid back at a later start even if the
// catalogue has changed the room's fee by then. The key allows a user one sign-up in each room.
constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS match_signups (
    user_id INTEGER NOT NULL,
    room_id INTEGER NOT NULL,
    run_index INTEGER NOT NULL,
    fee_type INTEGER NOT NULL,
    fee_what INTEGER NOT NULL,
    fee_amount INTEGER NOT NULL,
    PRIMARY KEY (user_id, room_id)
);
)";
constexpr std::string_view kFee = "match fee";
constexpr std::string_view kRefund = "match refund";
constexpr std::string_view kPrize = "match prize";
// Seats for a timed room, and for a fill-up room whose sign value is 1 or less.
constexpr int kDefaultSeats = 5;
/// Codes that the protocol gives no name of their own; the client shows its general failure for them.
constexpr int kSignFailed = 13;
constexpr int kQuitFailed = 3;
/// How long computer players take to sign up for a fill-up run, one after the other.
constexpr int kComputerSignMin = 2;
constexpr int kComputerSignMax = 5;
/// A match table waits this long for a player to get ready before it makes them ready.
constexpr double kReadySeconds = 15;
constexpr int kUserMatchField = ServiceString::UpdateDefine::USER_GAME_FIELD_MATCH_INST_INDEX;

const std::array<std::string_view, 10> kPlaceNames{"一", "二", "三", "四", "五",
                                                   "六", "七", "八", "九", "十"};

// The named purses are tried before the item ids. Both "003" and "item3" give item 3; an id of
// zero or a tag that fits nothing gives no prize, and the caller leaves it out.
std::optional<MatchPrize> prizeOf(std::string_view tag, Amount amount) {
    if (tag == "wealth")
        return MatchPrize{.purse = Purse::Wealth, .amount = amount};
    if (tag == "diamond")
        return MatchPrize{.purse = Purse::Diamond, .amount = amount};
    if (tag == "ticket")
        return MatchPrize{.purse = Purse::AwardTicket, .amount = amount};
    // An item goes by its id, as its package picture is named ("003"), or as "item3".
    if (const auto id = parseInt(tag.starts_with("item") ? tag.substr(4) : tag); id && *id > 0)
        return MatchPrize{.itemId = *id, .amount = amount};
    return std::nullopt;
}

std::string prizeText(const MatchPrize& prize, const Catalogue& catalogue) {
    if (prize.purse == Purse::Wealth)
        return fmt::format("{}金蛋", prize.amount);
    if (prize.purse == Purse::Diamond)
        return fmt::format("{}钻石", prize.amount);
    if (prize.purse == Purse::AwardTicket)
        return fmt::format("{}奖券", prize.amount);
    // An item that the catalogue does not know is still announced, under a general word instead of
    // its name.
    const auto item = catalogue.items.find(prize.itemId);
    return fmt::format("{}个{}", prize.amount, item == catalogue.items.end() ? "道具" : item->second.name);
}

} // namespace

// Each line that holds a word is one place, in order, so the index in the result is the place less
// one. The first word of a line is a label and is not read as a prize: "1 500<wealth> 2<item3>"
// gives the first place 500 wealth and two of item 3.
std::vector<std::vector<MatchPrize>> prizesOf(std::string_view rewardText) {
    static const std::regex piece(R"(^(\d+)<([A-Za-z]*\d*)>$)");
    std::vector<std::vector<MatchPrize>> places;
    for (const auto& line : split(rewardText, "\n")) {
        std::vector<MatchPrize> prizes;
        bool first = true;
        for (const auto& word : split(line, " ")) {
            if (word.empty())
                continue;
            std::smatch parts;
            // The exchange comes first in the condition, so the label clears the flag whether or
            // not it looks like a prize. Later words that do not fit the pattern are passed over.
            if (!std::exchange(first, false) && std::regex_match(word, parts, piece))
                if (const auto prize = prizeOf(parts[2].str(), std::stoll(parts[1].str())))
                    prizes.push_back(*prize);
        }
        // A line with a label but no readable prize keeps its empty place, or the places after it
        // would move up and win the wrong prizes. A blank line makes no place.
        if (!first)
            places.push_back(std::move(prizes));
    }
    return places;
}

Random& MatchHouse::random() {
    // Seeded at the first need, so that a centre that holds no match draws nothing from the app's chance.
    if (!_random)
        _random.emplace(static_cast<std::uint64_t>(theRandom ? theRandom->between(1, 1 << 30) : 1));
    // Without the app's random source the seed is 1.
    return *_random;
}

bool MatchHouse::Room::fillUp() const {
    return info.GetMatchSignMode() == MATCH_SIGN_MODE_MATCHERS;
}

// The scheduler must exist before the house is built, since it is used without a check; a missing
// clock only makes the wall time start at 0.
MatchHouse::MatchHouse(Centre centre, MatchRefereeMaker referees, std::function<void(int)> endGameOf,
                       std::function<void(const RoomInfo&)> roomChanged)
    : _centre(centre), _referees(std::move(referees)), _endGameOf(std::move(endGameOf)),
      _roomChanged(std::move(roomChanged)), _wallStart(theClock ? theClock->now() : 0),
      _frameStart(theScheduler->now()) {
    _centre.store.addTables(kSchema);
    // This empties the whole sign-up table, so it has to come before any room takes sign-ups.
    refundStoredSignUps();
    for (const auto& [id, info] : _centre.catalogue.rooms) {
        if (info.GetScoreType() != ScoreType::MATCH)
            continue;
        auto& room = _rooms[id];
        room.info = info;
        room.prizes = prizesOf(info.GetRewardDetail());
        // A fill-up room with a sign value of 3 seats three players and its run starts when all
        // three are there. Timed rooms ignore the sign value here.
        room.seats = room.fillUp() && info.GetMatchSignValue() > 1 ? info.GetMatchSignValue() : kDefaultSeats;
        const auto rules = _centre.catalogue.roomRules.find(id);
        const auto day =
            MatchDay::parse(rules == _centre.catalogue.roomRules.end() ? "" : rules->second.dailyHours);
        // Hours that cannot be read stop the construction with an error that names the room,
        // rather than letting the room run at hours nobody asked for.
        if (!day)
            throw std::runtime_error(
                fmt::format("the centre's content local/rooms.json gives room {} no hours "
                            "of the form 08:00-23:00",
                            id));
        room.day = *day;
        // The centre comes up in the middle of the day: a run that may start soon is taking sign-ups.
        openRun(room, true);
        publishRoom(room, true);
    }
}

MatchHouse::~MatchHouse() = default;

void MatchHouse::refundStoredSignUps() {
    // The runs of a centre end with it: a sign-up found at the start is for a run that will never be.
    _centre.store.transact([&](Transaction& transaction) {
        for (const auto& row :
             transaction.rows("SELECT user_id, room_id, fee_type, fee_what, fee_amount FROM match_signups")) {
            const UserId user = row.integer(0);
            const auto type = static_cast<MatchFeeType>(row.integer(2));
            const Amount amount = row.integer(4);
            // Fee types that take nothing from the player keep this true and pass without a
            // posting.
            bool refunded = true;
            if (type == MATCH_FEE_TYPE_ITEM)
                refunded = _centre.ledger.changeItem(transaction, user, static_cast<int>(row.integer(3)),
                                                     amount, kRefund);
            else if (type == MATCH_FEE_TYPE_WEALTH || type == MATCH_FEE_TYPE_DIAMOND)
                refunded = _centre.ledger.post(
                    transaction, user,
                    {{type == MATCH_FEE_TYPE_WEALTH ? Purse::Wealth : Purse::Diamond, amount}}, kRefund);
            if (!refunded)
                logError("the fee of a stored sign-up of room {} could not be paid back", row.integer(1));
        }
        transaction.run("DELETE FROM match_signups");
    });
}

// The pointer leads into the room's entrants, so it is good only until someone is added or
// removed.
const MatchHouse::Entrant* MatchHouse::entrant(const Room& room, UserId user) const {
    for (const auto& one : room.entrants)
        if (one.user.GetId() == user)
            return &one;
    return nullptr;
}

// The id must be that of a match room, or at throws. The newest run is offered for sign-up only
// while it accepts them; in any other stage the index says that there is none.
GameRoom MatchHouse::gameRoom(int roomId) const {
    const auto& room = _rooms.at(roomId);
    const auto& run = room.runs.back();
    MatchInfo match{.instances = room.runs,
                    .prepareIndex = run.GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN
                                        ? run.GetIndex()
                                        : MatchInstance::kNoIndex};
    return {.gameId = room.info.GetGameId(), .match = std::move(match)};
}

// The nickname and wealth are the local player's, so the id passed in should be theirs. Only an
// entrant's record carries the run and the match flags; a player who has quit or been ranked gets
// a plain record, and that is how announceUser tells a client that they are out.
RoomUser MatchHouse::roomUser(int roomId, UserId user) const {
    const auto& room = _rooms.at(roomId);
    RoomUser me{.id = user, .nickName = _centre.myself.GetNickname(), .wealth = _centre.myself.GetWealth()};
    if (const auto* signedUp = entrant(room, user)) {
        me.matchInstance = room.runs.back();
        me.matchFlags = signedUp->user.matchFlags;
    }
    return me;
}

std::vector<int> MatchHouse::signedRooms(UserId user) const {
    std::vector<int> rooms;
    for (const auto& [id, room] : _rooms)
        if (const auto* one = entrant(room, user); one && !one->user.HasMatchFlags(USER_MATCH_FLAG_FINISHED))
            rooms.push_back(id);
    return rooms;
}

// A player signed up for a run gets that run's table, made now if need be. Anyone else gets the
// table that the room still has, which is null before the first one is made.
RoomTable* MatchHouse::tableOf(int roomId, UserId user) {
    auto& room = _rooms.at(roomId);
    const auto* signedUp = entrant(room, user);
    if (!signedUp || signedUp->user.HasMatchFlags(USER_MATCH_FLAG_FINISHED))
        return room.table.get();
    return &tableFor(room);
}

// One table serves one run, told by the run's index. Asking again during the run gives the same
// table, so a client that took it before the start is still at it when startRun seats the others.
// A new run's first call destroys the old table, and pointers to that one end there.
RoomTable& MatchHouse::tableFor(Room& room) {
    if (room.table && room.tableRun == current(room).GetIndex())
        return *room.table;
    const int roomId = room.info.GetId();
    const auto base = _centre.catalogue.roomRules.at(roomId).baseScore;
    // The table's own filling with computers is off because startRun seats the entrants itself. A
    // base score below 1 is raised to 1, and the hand's report carries the room's id, by which
    // handEnded looks the room up again.
    const TableRules rules{.seats = room.seats,
                           .readySeconds = kReadySeconds,
                           .seed = static_cast<std::uint64_t>(random().between(1, 1 << 30)),
                           .baseScore = static_cast<std::uint32_t>(std::max<Amount>(base, 1)),
                           .fillWithComputers = false,
                           .autoReady = true,
                           .onHandEnded = [this, roomId] { handEnded(roomId); }};
    RoomUser me = roomUser(roomId, _centre.myself.GetId());
    // Everyone at a match table starts with the same chips whatever they own, so the standings at
    // the end compare only what was won and lost in the run.
    me.wealth = kStartChips;
    me.matchInstance.reset();
    // The table of the run before stays until this one replaces it: a game that is being released may
    // still be bound to it.
    room.table = std::make_unique<RoomTable>(rules, std::move(me), _referees(rules));
    room.table->setWallet(handJournal(_centre, _centre.myself.GetId()));
    room.tableRun = current(room).GetIndex();
    return *room.table;
}

// Takes the fee with a sign of -1 and pays it back with +1, so both ways work out the same amount.
// The refusal is filled in before the ledger is tried and holds a code even when the charge
// succeeds, so a caller may read it only after a false result.
bool MatchHouse::charge(Transaction& transaction, const Room& room, UserId user, int sign, int& refusal) {
    const auto& info = room.info;
    const Amount value = info.GetMatchFeeValue();
    switch (info.GetMatchFeeType()) {
    case MATCH_FEE_TYPE_WEALTH:
        refusal = SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH;
        // A fee of zero succeeds without a posting.
        return value == 0 || _centre.ledger.post(transaction, user, {{Purse::Wealth, sign * value}},
                                                 sign < 0 ? kFee : kRefund);
    case MATCH_FEE_TYPE_DIAMOND:
        refusal = SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH;
        return value == 0 || _centre.ledger.post(transaction, user, {{Purse::Diamond, sign * value}},
                                                 sign < 0 ? kFee : kRefund);
    case MATCH_FEE_TYPE_ITEM: {
        // For an item fee the value is the item's id and the count says how many: value 3 and
        // count 2 change item 3 by -2 on sign-up and by +2 on quitting. A count below 1 is taken
        // as 1.
        const int item = static_cast<int>(value);
        const Amount count = std::max(info.GetMatchFeeCount(), 1);
        // The count is read before the change, to tell a player who has none of the item from one
        // who has too few.
        refusal = _centre.ledger.itemCount(transaction, user, item) == 0 ? SIGN_MATCH_ERR_HAS_NO_ITEM
                                                                         : SIGN_MATCH_ERR_ITEM_NOT_ENOUGH;
        return _centre.ledger.changeItem(transaction, user, item, sign * count, sign < 0 ? kFee : kRefund);
    }
    case MATCH_FEE_TYPE_UNACCEPT:
        refusal = SIGN_MATCH_ERR_NO_QUALIFICATION;
        return false;
    // This type costs nothing and lets the player in.
    case MATCH_FEE_TYPE_CONTINUE:
        break;
    }
    return true;
}

// Finds whom a login's proof belongs to, or nothing. A guest's serial is looked up by itself and
// the claimed id plays no part; a token must open the claimed id; a password is checked against
// the claimed user's account, so a user without an account name cannot come in this way.
std::optional<UserId> MatchHouse::provenUser(UserId claimed, RoomProof proof, std::string_view secret) {
    return _centre.store.transact([&](Transaction& transaction) -> std::optional<UserId> {
        auto& users = _centre.users;
        switch (proof) {
        case RoomProof::GuestSerial:
            return secret.empty() ? std::nullopt : users.findGuest(transaction, secret);
        case RoomProof::Token:
            return users.tokenOpens(transaction, claimed, secret) ? std::optional(claimed) : std::nullopt;
        case RoomProof::Password:
            if (const auto row = users.find(transaction, claimed); row && !row->account.empty())
                return users.checkPassword(transaction, row->account, secret);
            return std::nullopt;
        }
        return std::nullopt;
    });
}

int MatchHouse::sign(int roomId, UserId user) {
    auto& room = _rooms.at(roomId);
    const auto stage = current(room).GetMatchStage();
    // A second sign-up for the same run is answered as a success before any charge, so the fee is
    // not taken twice.
    if (const auto* one = entrant(room, user); one && !one->user.HasMatchFlags(USER_MATCH_FLAG_FINISHED))
        return SIGN_MATCH_ERR_SUCCESS;
    switch (stage) {
    case MATCH_STATUS_STAGE_ACCEPTSIGN:
        break;
    case MATCH_STATUS_STAGE_MATCHING:
        return SIGN_MATCH_ERR_MATCHING;
    case MATCH_STATUS_STAGE_ENDING:
        return SIGN_MATCH_ERR_ENDED;
    default:
        return SIGN_MATCH_ERR_PREPARE;
    }
    if (std::ssize(room.entrants) >= room.seats)
        return SIGN_MATCH_ERR_CLIENT_MATCHER_FULL;
    int refusal = kSignFailed;
    // The fee and its row are written in one transaction, so that a fee taken is also on record
    // for a refund at the next start. The entrant is added only after this has succeeded.
    const bool paid = _centre.store.transact([&](Transaction& transaction) {
        if (!charge(transaction, room, user, -1, refusal))
            return false;
        const auto& info = room.info;
        // An item fee of two of item 3 is stored as what 3, amount 2; a wealth fee of 500 as what
        // 0, amount 500. The refund at the start reads the columns in the same way.
        transaction.run("INSERT OR REPLACE INTO match_signups VALUES (?, ?, ?, ?, ?, ?)",
                        {user, std::int64_t{roomId}, std::int64_t{current(room).GetIndex()},
                         std::int64_t{info.GetMatchFeeType()},
                         info.GetMatchFeeType() == MATCH_FEE_TYPE_ITEM ? info.GetMatchFeeValue() : 0,
                         info.GetMatchFeeType() == MATCH_FEE_TYPE_ITEM ? std::max(info.GetMatchFeeCount(), 1)
                                                                       : info.GetMatchFeeValue()});
        return true;
    });
    if (!paid)
        return refusal;
    cclog("the player signed up for run {} of room {}", current(room).GetIndex(), roomId);
    room.entrants.push_back({.user = roomUser(roomId, user)});
    current(room).matcherCount = static_cast<int>(room.entrants.size());
    // The run's new count first, so that the player's own change is measured against it.
    announceStatus(room);
    announceUser(room, user);
    if (room.fillUp())
        signComputerLater(roomId);
    return SIGN_MATCH_ERR_SUCCESS;
}

// Quitting is possible only while the run accepts sign-ups; once it is being played the fee is
// spent. If the refund fails, the player stays signed up and the room is unchanged.
int MatchHouse::quit(int roomId, UserId user) {
    auto& room = _rooms.at(roomId);
    const auto found =
        std::ranges::find_if(room.entrants, [&](const auto& one) { return one.user.GetId() == user; });
    if (found == room.entrants.end() || found->user.HasMatchFlags(USER_MATCH_FLAG_FINISHED))
        return QUIT_MATCH_ERR_NOT_ALLOW;
    if (current(room).GetMatchStage() != MATCH_STATUS_STAGE_ACCEPTSIGN)
        return QUIT_MATCH_ERR_MATCHING;
    const bool refunded = _centre.store.transact([&](Transaction& transaction) {
        int refusal = 0;
        if (!charge(transaction, room, user, +1, refusal))
            return false;
        transaction.run("DELETE FROM match_signups WHERE user_id = ? AND room_id = ?",
                        {user, std::int64_t{roomId}});
        return true;
    });
    if (!refunded) {
        logError("the fee of room {} could not be paid back", roomId);
        return kQuitFailed;
    }
    cclog("the player quit run {} of room {} and was paid back", current(room).GetIndex(), roomId);
    // The iterator still holds because nothing since the search has added or removed an entrant.
    room.entrants.erase(found);
    // Computer players who signed up for the player's sake leave with them.
    std::erase_if(room.entrants, [](const auto& one) { return one.computer; });
    // Without this the pending timer could go on to seat computers for a player who signs up again
    // soon after.
    room.filling.cancel();
    current(room).matcherCount = static_cast<int>(room.entrants.size());
    // The run's new count first, so that the player's own change is measured against it.
    announceStatus(room);
    announceUser(room, user);
    return QUIT_MATCH_ERR_SUCCESS;
}

// Keeps one timer for each room, and each firing sets the next until the seats are full and the
// run starts.
void MatchHouse::signComputerLater(int roomId) {
    auto& room = _rooms.at(roomId);
    // A timer that has fired must count as inactive by the time its work runs, or the call at the
    // end of that work would stop here and the filling with it.
    if (room.filling.active())
        return;
    room.filling = theScheduler->after(
        random().between(kComputerSignMin, kComputerSignMax), whileAlive([this, roomId] {
            auto& room = _rooms.at(roomId);
            // The room may have changed while the timer waited, so the stage and the entrants are
            // looked at afresh.
            if (current(room).GetMatchStage() != MATCH_STATUS_STAGE_ACCEPTSIGN || room.entrants.empty())
                return;
            fillWithComputers(room);
            if (std::ssize(room.entrants) >= room.seats)
                return startRun(room);
            signComputerLater(roomId);
        }));
}

void MatchHouse::fillWithComputers(Room& room) {
    // A fill-up run takes one more each time; a timed run that starts takes them all at once.
    const bool all = !room.fillUp() || current(room).GetMatchStageRemainSeconds() <= 0;
    // The names are gathered again on each pass so that a computer added a moment ago counts as
    // taken too. With no seat open the loop does nothing, but the count and the status still go
    // out.
    while (std::ssize(room.entrants) < room.seats) {
        // Players at one table are told apart by their names.
        std::vector<std::string> taken;
        for (const auto& one : room.entrants)
            taken.push_back(one.user.nickName);
        auto user = computerOpponent(random(), static_cast<int>(room.entrants.size()), 0, taken);
        user.wealth = kStartChips;
        room.entrants.push_back({.user = std::move(user), .computer = true});
        if (!all)
            break;
    }
    current(room).matcherCount = static_cast<int>(room.entrants.size());
    announceStatus(room);
}

// A run that the local player has joined gets a table and real hands; one without them only passes
// through its stages.
void MatchHouse::startRun(Room& room) {
    room.filling.cancel();
    const UserId me = _centre.myself.GetId();
    if (!entrant(room, me)) {
        // Nobody here plays it: a fill-up run that nobody joined makes way for the next at once; a timed one
        // is played by others for a while.
        if (room.fillUp()) {
            // The unjoined run is ended before the next one opens, so the newest run is never
            // opened over one still taking sign-ups.
            enterStage(room, MATCH_STATUS_STAGE_ENDING, 0);
            return openRun(room);
        }
        current(room).matchingUserCount = room.seats;
        return enterStage(room, MATCH_STATUS_STAGE_MATCHING, kUnwatchedRunSeconds);
    }
    fillWithComputers(room);
    auto& run = current(room);
    // The stage is set by hand with no time left and the clock stopped, because a run with the
    // player in it ends when its hands are played and not after a set time.
    run.matchStage = MATCH_STATUS_STAGE_MATCHING;
    run.remainSecondsNow = {};
    run.matchStageRemainSeconds = 0;
    room.clock.cancel();
    run.matchingUserCount = static_cast<int>(room.entrants.size());
    // The flags are assigned, not added, so nothing from before the start is left in them.
    for (auto& one : room.entrants)
        one.user.matchFlags = USER_MATCH_FLAG_MATCHER;
    cclog("run {} of room {} starts with {} players", run.GetIndex(), room.info.GetId(),
          room.entrants.size());
    // The table is asked for only when the entrants are complete. The computers are seated first
    // and the local player sits down last.
    auto& table = tableFor(room);
    for (const auto& one : room.entrants)
        if (one.computer)
            table.seatOther(one.user, true);
    table.sitDown();
    announceUser(room, me);
    announceStatus(room);
    // Sessions hear of the start once everyone is seated. The loop walks the shared list itself,
    // so a session must not attach or detach while it is being told.
    for (auto* session : _sessions)
        if (session->GetId() == room.info.GetId())
            session->runStarted();
}

// Hears the end of each hand and lets the run go on until the round count reaches kHands. The
// table is closed before the ranking, which still reads the chips from its chairs.
void MatchHouse::handEnded(int roomId) {
    auto& room = _rooms.at(roomId);
    if (!room.table || room.table->GetCurrentRound() < kHands)
        return;
    room.table->close();
    finishRun(room);
}

void MatchHouse::finishRun(Room& room) {
    const UserId me = _centre.myself.GetId();
    const auto* table = room.table.get();
    // The places go by the chips left; the earlier chair wins a tie.
    std::vector<std::pair<Amount, UserId>> standings;
    for (int chair = 0; chair < room.seats; ++chair)
        if (const auto* user = table->GetTable() ? table->GetTable()->GetChair(chair) : nullptr)
            standings.emplace_back(user->GetWealth(), user->GetId());
    // The chairs were gathered in order and the sort is stable, which is what settles ties. With
    // 1200, 900 and 1200 chips in chairs 0, 1 and 2, chair 0 comes first, chair 2 second and chair
    // 1 third.
    std::ranges::stable_sort(standings, std::greater{}, [](const auto& one) { return one.first; });
    const auto mine = std::ranges::find(standings, me, [](const auto& one) { return one.second; });
    // A player who is no longer in a chair is given the last place.
    const int place = mine == standings.end() ? room.seats : static_cast<int>(mine - standings.begin()) + 1;
    std::string won;
    awardPlace(room, me, place, won);
    // The run has been played, so its fee is spent; a row left here would be paid back at the next
    // start.
    _centre.store.transact([&](Transaction& transaction) {
        transaction.run("DELETE FROM match_signups WHERE user_id = ? AND room_id = ?",
                        {me, std::int64_t{room.info.GetId()}});
    });
    // The names cover places 1 to 10, at index place less one; a later place is written in digits.
    const auto placeName =
        place <= std::ssize(kPlaceNames) ? std::string(kPlaceNames[place - 1]) : std::to_string(place);
    const auto text =
        won.empty() ? fmt::format("{}结束，您获得第{}名，再接再厉！", room.info.GetMatchName(), placeName)
                    : fmt::format("{}结束，您获得第{}名，奖励{}。", room.info.GetMatchName(), placeName, won);
    cclog("run {} of room {} ended; the player came {}", current(room).GetIndex(), room.info.GetId(), place);
    for (auto& one : room.entrants)
        one.user.matchFlags |= USER_MATCH_FLAG_FINISHED;
    // This message goes only to a signed-up player, so it has to be sent before the player is
    // taken off the entrants below.
    tell(room, MSG_TYPE_MATCH, MSG_FLAG_SHOW_POPUP, text, true);
    // The player's change is announced twice: now with the finished flag set, and after the
    // removal as a record without a run.
    announceUser(room, me);
    // Ranked, the player is out of the run, and free to sign up for the next one.
    std::erase_if(room.entrants, [me](const auto& one) { return one.user.GetId() == me; });
    announceUser(room, me);
    // A fill-up room opens its next run at once; a timed one shows the run ended for a while first.
    enterStage(room, MATCH_STATUS_STAGE_ENDING, room.fillUp() ? 0 : kEndingSeconds);
    for (auto* session : _sessions)
        if (session->GetId() == room.info.GetId())
            session->runEnded(place);
    const int roomId = room.info.GetId();
    // The game stays up for a while so that the result can be read. The work keeps the room's id
    // and does nothing if no callback was given.
    room.backToHall = theScheduler->after(kBackToHallSeconds, whileAlive([this, roomId] {
                                              if (_endGameOf)
                                                  _endGameOf(roomId);
                                          }));
    if (room.fillUp())
        openRun(room);
}

// Pays all prizes of a place and writes their text to won, which stays as it was if the place has
// no prizes listed; finishRun reads an empty text as nothing won. The result is the wealth among
// the prizes, leaving out diamonds, tickets and items.
Amount MatchHouse::awardPlace(const Room& room, UserId user, int place, std::string& won) {
    if (place < 1 || place > std::ssize(room.prizes))
        return 0;
    const auto& prizes = room.prizes[place - 1];
    Amount wealth = 0;
    const bool given = _centre.store.transact([&](Transaction& transaction) {
        for (const auto& prize : prizes) {
            const bool ok =
                prize.purse
                    ? _centre.ledger.post(transaction, user, {{*prize.purse, prize.amount}}, kPrize)
                    : _centre.ledger.changeItem(transaction, user, prize.itemId, prize.amount, kPrize);
            // A refusal throws out of the transaction, so the prizes after it are not tried.
            if (!ok)
                throw StoreError("a match prize was refused by the ledger");
            if (prize.purse == Purse::Wealth)
                wealth += prize.amount;
        }
        return true;
    });
    std::vector<std::string> texts;
    for (const auto& prize : prizes)
        texts.push_back(prizeText(prize, _centre.catalogue));
    if (given)
        won = join(texts, "、");
    return wealth;
}

// The room is published before the sessions are told, and they are given the newest run.
void MatchHouse::announceStatus(Room& room) {
    publishRoom(room);
    for (auto* session : _sessions)
        if (session->GetId() == room.info.GetId())
            session->statusChanged(room.runs.back());
}

void MatchHouse::announceUser(const Room& room, UserId user) {
    for (auto* session : _sessions)
        if (session->GetId() == room.info.GetId())
            session->userChanged(roomUser(room.info.GetId(), user), kUserMatchField);
}

// With signedOnly set, the message is dropped unless the local player is among the room's entrants
// at this moment.
void MatchHouse::tell(const Room& room, int type, int flags, const std::string& text, bool signedOnly) {
    const UserId me = _centre.myself.GetId();
    if (signedOnly && !entrant(room, me))
        return;
    for (auto* session : _sessions)
        if (session->GetId() == room.info.GetId())
            session->message(type, flags, text);
}

// The house keeps a bare pointer and does not own the session, so a session has to be detached
// before it is destroyed.
void MatchHouse::attach(LocalMatchSession& session) {
    _sessions.push_back(&session);
}

void MatchHouse::detach(const LocalMatchSession& session) {
    std::erase(_sessions, &session);
}

void MatchHouse::dropSessions(int roomId) {
    // The loop walks a copy, so that a session which detaches while it is being dropped does not
    // change the list under the loop.
    const auto sessions = _sessions;
    for (auto* session : sessions)
        if (session->GetId() == roomId)
            session->drop();
}

} // namespace veruvu::local
