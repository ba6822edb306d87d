#pragma once

#include "base/Tracked.h"
#include "local/host/Centre.h"
#include "local/room/MatchDay.h"
#include "local/room/RoomTable.h"
#include "local/store/Ledger.h"

#include <map>
#include <memory>
#include <vector>

namespace veruvu::local {

class LocalMatchSession;

/// One prize of a place: an amount of a purse, or a count of an item.
struct MatchPrize {
    std::optional<Purse> purse;
    int itemId = 0;
    Amount amount = 0;
};

/// Reads the prizes by place from a room's reward text, the lines that the client shows: a place, then
/// pieces such as "5000<wealth>", "50<diamond>", "2<ticket>" or "1<003>", an item by the id that names its
/// package picture.
std::vector<std::vector<MatchPrize>> prizesOf(std::string_view rewardText);

/// How a room login proves whose it is, as the plaza login did.
enum class RoomProof { Password, Token, GuestSerial };

/// Makes the referee of a new match table.
using MatchRefereeMaker = std::function<std::unique_ptr<TableReferee>(const TableRules&)>;

/// The match rooms of the centre. A fill-up match starts when its seats are signed up, computer players
/// signing up after the player; a timed one runs in its day's hours, one run after the other: announced,
/// taking sign-ups, played, ended, with computer players taking the free seats. A run is a few hands at one
/// table, ranked by the chips left; the fee is paid on signing up and paid back on quitting before the start,
/// and the places win the room's prizes. Everything that changes a balance goes through the ledger; sign-ups
/// are stored, so that a fee never stays paid for a run that is gone. Each change of a room's stage or count
/// goes to the room's record, which the plaza shows.
class MatchHouse final : public Tracked {
public:
    /// How many hands a run lasts, and what each player starts with.
    static constexpr int kHands = 3;
    static constexpr Amount kStartChips = 10000;
    /// A timed run is announced this long before it takes sign-ups, and takes them this long before its
    /// start.
    static constexpr int kPrepareSeconds = 60;
    static constexpr int kTimedLeadSeconds = 360;
    /// A timed run that nobody here plays goes by in this time.
    static constexpr int kUnwatchedRunSeconds = 120;
    /// An ended timed run is shown this long before the next one is announced.
    static constexpr int kEndingSeconds = 30;
    /// The notices before a timed start: one for the scroller, then one that opens the countdown.
    static constexpr int kScrollerNoticeSeconds = 300;
    static constexpr int kEntryNoticeSeconds = 60;
    /// A fill-up run that is not full by then fills its seats with computer players.
    static constexpr int kFillUpWaitSeconds = 600;
    /// How long the final ranking stays on the table before the player is sent back to the hall.
    static constexpr double kBackToHallSeconds = 8;

    /// `roomChanged` gets the room's record each time its stage or count changes, on a later frame.
    MatchHouse(Centre centre, MatchRefereeMaker referees, std::function<void(int roomId)> endGameOf,
               std::function<void(const RoomInfo&)> roomChanged = {});
    ~MatchHouse();

    bool holds(int roomId) const { return _rooms.contains(roomId); }
    /// The match as a logged-in session sees it.
    GameRoom gameRoom(int roomId) const;
    /// The user as the room sees them: their run and its flags.
    RoomUser roomUser(int roomId, UserId user) const;
    /// The rooms the user is signed up for.
    std::vector<int> signedRooms(UserId user) const;
    /// The table of the run the user plays in; none outside a run.
    RoomTable* tableOf(int roomId, UserId user);

    /// The user a room login proves, or nothing: the password in the form the client stores, a login token,
    /// or a guest's device serial.
    std::optional<UserId> provenUser(UserId claimed, RoomProof proof, std::string_view secret);
    /// Sign-up and quit answers, with the result codes of the room protocol.
    int sign(int roomId, UserId user);
    int quit(int roomId, UserId user);

    void attach(LocalMatchSession& session);
    void detach(const LocalMatchSession& session);
    /// Closes every session of the room, as a lost network does.
    void dropSessions(int roomId);

private:
    struct Entrant {
        RoomUser user;
        bool computer = false;
    };
    struct Room {
        RoomInfo info;
        std::vector<std::vector<MatchPrize>> prizes;
        MatchDay day;
        int seats = 0;
        std::vector<MatchInstance> runs;
        std::vector<Entrant> entrants;
        std::unique_ptr<RoomTable> table;
        /// The run that the table belongs to.
        int tableRun = -1;
        /// When the current timed run starts, or started, and once it has ended, when the next one starts; 0
        /// for a fill-up room.
        UnixTime runStart = 0;
        double stageEndsAt = 0;
        Timer clock;
        Timer filling;
        Timer backToHall;
        bool fillUp() const;
    };

    /// `underWay` for the run that the centre finds taking sign-ups as it starts.
    void openRun(Room& room, bool underWay = false);
    /// Puts the current run into a stage for that long; 0 until something else ends it.
    void enterStage(Room& room, HallConstants::MatchStage stage, double seconds);
    void scheduleNext(Room& room);
    /// When a timed run announced at that moment, that long before its start, starts: then, inside the day's
    /// hours, or else once the next hours have opened and it has been announced.
    UnixTime timedStart(const Room& room, UnixTime announced, int lead) const;
    /// The time of day as the house counts it: the wall clock at its start, and the frames since.
    UnixTime wallNow() const;
    void tick(int roomId);
    void startRun(Room& room);
    void fillWithComputers(Room& room);
    void signComputerLater(int roomId);
    void handEnded(int roomId);
    void finishRun(Room& room);
    Amount awardPlace(const Room& room, UserId user, int place, std::string& won);
    RoomTable& tableFor(Room& room);
    bool charge(Transaction& transaction, const Room& room, UserId user, int sign, int& refusal);
    void refundStoredSignUps();
    MatchInstance& current(Room& room) { return room.runs.back(); }
    const Entrant* entrant(const Room& room, UserId user) const;
    /// Tells the room's sessions of its run, and the plaza of its record.
    void announceStatus(Room& room);
    void publishRoom(Room& room, bool atOnce = false);
    void announceUser(const Room& room, UserId user);
    void tell(const Room& room, int type, int flags, const std::string& text, bool signedOnly);

    Centre _centre;
    MatchRefereeMaker _referees;
    std::function<void(int roomId)> _endGameOf;
    std::function<void(const RoomInfo&)> _roomChanged;
    UnixTime _wallStart = 0;
    double _frameStart = 0;
    std::map<int, Room> _rooms;
    std::vector<LocalMatchSession*> _sessions;
    Random& random();

    std::optional<Random> _random;
};

} // namespace veruvu::local
