#pragma once

#include "base/Random.h"
#include "base/Tracked.h"
#include "engine/core/Scheduler.h"
#include "host/Rooms.h"
#include "local/room/ComputerPlayer.h"
#include "local/room/TableReferee.h"

#include <functional>
#include <memory>

namespace veruvu::local {

/// One round played at a private table.
struct PlayedRound {
    int round = 0;
    UnixTime began = 0;
    std::vector<Amount> scores;
};

/// How a room's tables are run.
struct TableRules {
    int seats = 5;
    bool privateTable = false;
    /// How long a seated player may wait before being ready; kicked after it, except at private tables.
    double readySeconds = 30;
    /// How long the table waits for a player's play or black-five decision before the referee decides.
    double turnSeconds = 30;
    /// How long it waits for a player in trustee play, whose own client moves for them first.
    double trusteeSeconds = 4;
    /// The least wealth of the room, which the computer players' wealth is measured against.
    Amount roomMinWealth = 0;
    /// Seeds the computer players' faces and their thinking, and the referee's deal.
    std::uint64_t seed = 1;
    std::uint32_t baseScore = 1;
    bool a23Link = false;
    bool bombDouble = false;
    /// A private table's rounds; it is dissolved after the last one.
    int rounds = 0;
    /// Whether someone else opened the private table, whose chair a computer player then takes; otherwise
    /// the local player owns it.
    bool ownedByOther = false;
    /// Who paid the private table's diamonds: 0 its owner, 1 each player.
    std::uint32_t payRule = 0;
    /// Asked as the private table's first round is about to be dealt, to pay for the table; false ends it.
    std::function<bool()> onFirstDeal;
    /// Told once when the private table is dissolved, so that its code can no longer be entered.
    std::function<void()> onDissolved;
    /// Told once when a private table that played at least one round ends: the nickname on each chair and
    /// each round's start and scores, per chair.
    std::function<void(const std::vector<std::string>& players, const std::vector<PlayedRound>& rounds)>
        onFinished;
    /// Whether the player's sit-down fills the free chairs with computer players; a match seats its own.
    bool fillWithComputers = true;
    /// A match table makes a player who is slow to get ready ready, instead of kicking them.
    bool autoReady = false;
    /// Told after every hand, once the scores are on the chairs.
    std::function<void()> onHandEnded;
};

/// Where the local player's wealth is kept beyond the table. Without `settle` the table keeps the wealth
/// itself, as it does the computer players'.
struct TableWallet {
    /// The player's wealth now, which the referee caps what they pay at.
    std::function<Amount()> wealth;
    /// Books a hand's score, and the hand as played; the wealth after it, none when the booking is refused
    /// and nothing changed.
    std::function<std::optional<Amount>(Amount score)> settle;
    /// Told of each hand the player finishes at a table that keeps the score itself.
    std::function<void(Amount score)> played;
};

/// The local player's table in a room: the chairs and who sits on them, computer players on the others,
/// readiness and its time limit, turn clocks, dismissal votes, chat, kicks, and the game messages between
/// the player and the referee. Every report to the player comes on a later frame, as from a server.
class RoomTable final : public GameFrame, public Tracked {
public:
    static constexpr int kNotReadyKick = 13;
    static constexpr std::size_t kMaxChatBytes = 512;
    /// How long a dismissal vote stays open.
    static constexpr int kVoteSeconds = 60;

    RoomTable(TableRules rules, RoomUser me, std::unique_ptr<TableReferee> referee);

    /// Where each hand's result of the local player is booked from now on.
    void setWallet(TableWallet wallet) { _wallet = std::move(wallet); }
    /// Seats the local player on a free chair, and computer players on the other chairs. False when none
    /// is free.
    bool sitDown();
    /// Announces the seated player to the player, and sends the table's state unasked.
    void arrive();
    /// Seats another player on a free chair; the table plays a computer player's chair itself.
    bool seatOther(RoomUser user, bool computer = false);
    /// Takes the local player off the table without a word to the player, as leaving the game does.
    void leaveQuietly();

    /// Hands a report to the player on a later frame, on the player's connection. It runs then whatever
    /// became of the connection, so that the room's side of it happens all the same; what it raises with
    /// `tell` reaches the player only while the connection it went out on stands.
    void later(std::function<void()> work);
    /// Whether what is raised now reaches the player: inside a report, whether its connection stands.
    bool heard() const { return _connected && _hearingOn.value_or(_link) == _link; }
    bool connected() const { return _connected; }
    /// True, with a line in the log, when the connection is lost and a request goes nowhere.
    bool isCutOff(std::string_view request) const;
    /// The player's connection is lost, as a bad network loses it: every report on its way and every report
    /// until it is back is lost, and every request is dropped. The host notices at once and resets the
    /// frame, connects again after `seconds` and restores the frame, for the game to ask for the table.
    /// Meanwhile the room plays on: the referee plays the player's turns, and the ready clock runs.
    void loseConnection(double seconds);
    /// Deals no more hands: a match table after its last one.
    void close();
    const TableRules& rules() const { return _rules; }
    /// The computer player on a chair, if one sits there.
    const ComputerPlayer* computerAt(int chair) const;

    // The private table, in RoomTableBox.cpp.
    /// The owner dissolves the table before its first round; false, and nothing changes, otherwise.
    bool dismissBeforeFirstRound();
    /// A computer player asks the others to dissolve the table; false when no vote can start.
    bool askDismissal(int chair);
    /// Where the player's phone says it is.
    void setMyPosition(double latitude, double longitude);
    /// The player's profile says another gender now; everyone at the table hears it.
    void setMyGender(Gender gender);
    /// The points of a chair over the rounds played so far.
    std::int64_t boxTotal(int chair) const { return _boxTotals.at(chair); }

    const RoomUser& GetMyself() const override { return _me; }
    const GameTable* GetTable() const override { return _seated ? &_table : nullptr; }
    int GetGameScene() const override { return _phase; }
    void SetGameScene(int phase) override { _phase = phase; }
    int GetCurrentRound() const override { return _round; }

    void SendGamePacket(const GamePacket& packet) override;
    void SendFrameInit(const GamePacket& packet) override;
    void SendGetReady() override;
    void SendStandUpReq(std::string_view text) override;
    void SendStandUpAns(int requestingChair, bool agree) override;
    void SendSafeStandUp() override;
    void SendUserChat(std::string_view text) override;

private:
    struct Computer {
        ComputerPlayer player;
        Timer thinking;
        /// Its answer to a dismissal vote, apart from its play.
        Timer voting;
    };

    /// Raises an event of the frame when the player hears it.
    template <class... Payload>
    void tell(Event<Payload...> event, PayloadOf<Payload>... payload) const {
        if (heard())
            raise(event, payload...);
    }
    void sendScene();
    void unseat(std::optional<int> kickReason);
    void startReadyClock();
    void setMyStatus(RoomUser::Status status);
    void setStatus(int chair, RoomUser::Status status);
    std::optional<int> freeChair() const;
    void seatComputers();
    std::optional<int> placeOther(RoomUser user, bool computer);

    // The play, in RoomTablePlay.cpp.
    void dealWhenAllReady();
    /// Hands what the referee said to the computer players at once and to the player on later frames, and
    /// sets the clock of whoever must act next.
    void afterReferee();
    void watchTurn();
    void computerActs(std::uint16_t chair);
    void timeOut();
    void endOfHand();
    /// The local player's wealth after a hand's score.
    Amount settleMine(Amount wealth, Amount score);
    void readyLater(int chair);
    std::uint16_t secondsLeft() const;
    void takeOwnerChair();
    void endOfPrivateRound();
    void dissolve();
    void startVote(int requester);
    void voteLater(int chair);
    void countVote(int chair, bool agree);
    bool leads(int chair) const;
    int voteMask() const;

    TableRules _rules;
    RoomUser _me;
    std::unique_ptr<TableReferee> _referee;
    TableWallet _wallet;
    GameTable _table;
    std::array<std::optional<Computer>, vaz::GameShare::MAX_PLAYER> _computers;
    /// Plays the local player's turns while trustee play is on, as a computer player plays its own. It
    /// sees what the player's client sees.
    std::optional<ComputerPlayer> _standIn;
    Random _random;
    bool _seated = false;
    bool _handRunning = false;
    bool _closed = false;
    int _phase = 0;
    int _round = 0;
    Timer _readyClock;
    Timer _turnClock;
    double _turnStarted = 0;
    /// The chairs whose agreement to a dismissal is still awaited, one bit each; 0 with no vote open.
    int _awaitedVotes = 0;
    int _voteRequester = GameTable::INVALID_CHAIR_ID;
    Timer _voteClock;
    std::array<std::int64_t, vaz::GameShare::MAX_PLAYER> _boxTotals{};
    UnixTime _roundBegan = 0;
    std::vector<PlayedRound> _playedRounds;
    bool _connected = true;
    /// Counts the losses and the returns of the connection: a report carries the count it went out under.
    int _link = 0;
    /// While a report runs, the count it went out under.
    std::optional<int> _hearingOn;
    Timer _reconnect;
    /// Each computer player asks at most once per table.
    std::array<bool, vaz::GameShare::MAX_PLAYER> _hasAsked{};
    /// Whether a computer player asks, apart from the chances of the play.
    Random _askChance;
};

} // namespace veruvu::local
