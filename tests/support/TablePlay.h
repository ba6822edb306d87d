#pragma once

#include "local/room/RoomTable.h"
#include "support/Driver.h"
#include "vaz/share/GameState.h"

#include <functional>
#include <memory>

namespace veruvu::vaz {
class GameClient;
}

namespace veruvu::testing {

/// The card table of room 101 with the centre's referee and computer players, played by taps on the
/// table's own buttons and cards, as a player plays it.
class TablePlay {
public:
    static constexpr std::int64_t kWealth = 125800;

    /// Leaving the table counts an exit and comes back to a plain scene, in place of the hall's, which
    /// a player who has not logged in does not have.
    explicit TablePlay(Driver& driver);

    /// The house rule of the tables sat at from now on: bombs double the score.
    void playWithBombDouble(bool on) { _bombDouble = on; }
    /// Told at the tables sat at from now on as each hand ends, once the room has sent its end.
    void whenAHandEnds(std::function<void()> told) { _handEnded = std::move(told); }

    /// Sits the player down at a new table of that many seats, dealt from the seed.
    bool sitDown(int seats, std::uint64_t seed = 1);
    /// Taps ready and waits for the deal.
    bool readyAndDeal();
    /// Sits down and deals with the seeds from `seed` on until the player's hand holds the black five or
    /// not, as asked; false when ten seeds in a row do not give it.
    bool dealWhereBlackFive(bool held, int seats, std::uint64_t seed = 1);

    /// Lets the virtual clock run in quarter seconds until the condition holds or the limit passes.
    bool waitUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    /// Decides the black five by its buttons, showing it or keeping it hidden, when the hand holds it.
    void decideBlackFive(bool show);
    /// The player's move by taps: no bigger cards taps that button; a lead plays the hint's card; a
    /// follow plays the first hint.
    void playMyTurn();
    /// Plays by taps until the condition holds at the player's turn or the hand ends; false then.
    bool playUntilMyTurn(const std::function<bool()>& condition, double limitSeconds = 240);
    /// Plays the hand out by taps; true when it ended.
    bool playToTheEnd(double limitSeconds = 600);
    /// After a hand's end, closes its result by the continue button once it comes up, and waits for the
    /// ready button of the next hand at the same table; false when that does not come.
    bool playOn();

    vaz::GameClient& client() const;
    vaz::GameState& state() const;
    int myChair() const;
    bool myTurn() const;
    /// Whether the player plays a hand now: the table's phase stays as the hand left it after its end.
    bool handInPlay() const;
    /// Whether the player is following a trick that the hints can beat.
    bool followingWithHints() const;
    /// A point of the hand's card at the position, counted from 1, that is in sight, on the screen.
    Vec2 cardPoint(int index) const;
    /// Lays that many cards, each seat others, where every seat's played cards lie, as the end of a hand
    /// shows each seat's cards left. Gives the views it filled.
    std::vector<int> layCardsAtEverySeat(int count) const;

    int exits() const { return *_exits; }

private:
    Driver& _driver;
    bool _bombDouble = false;
    std::function<void()> _handEnded;
    std::shared_ptr<int> _exits = std::make_shared<int>(0);
};

} // namespace veruvu::testing
