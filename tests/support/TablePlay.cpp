/*
 * Plays the card game through its real screen: taps go in by the driver, and what happened is read
 * back from the game's client and state. A test sits down first, then readies and deals, then
 * plays by turns, and may go on to the next hand with playOn. All waiting is done by stepping the
 * driver's clock, with a limit on each loop, so a stuck table ends in false and not in a hang.
 */
#include "support/TablePlay.h"

#include "host/Plaza.h"
#include "local/room/LocalGameAppRuntime.h"
#include "vaz/GameApp.h"
#include "vaz/VazMain.h"
#include "vaz/core/control/DataCenter.h"
#include "vaz/core/ui/poker/CardView.h"
#include "vaz/game/control/GameClient.h"
#include "vaz/game/control/GameDataCenter.h"

namespace veruvu::testing {

using namespace vaz::GameShare;

namespace {

// A quarter has an exact binary form, so the loops below count time without rounding: a limit of
// 60 seconds is 240 steps.
constexpr double kStep = 0.25;

local::LocalGameAppRuntime& runtime() {
    return dynamic_cast<local::LocalGameAppRuntime&>(*theGameAppRuntime);
}

// Looked up at each call and not kept, because sitDown ends a running game and starts another.
vaz::DataCenter& data() {
    return *vaz::theVq->gameInstance->getDataInstance();
}

} // namespace

TablePlay::TablePlay(Driver& driver) : _driver(driver) {
    // The handler holds the shared counter and not this object, so it stays valid even if it is
    // called after the TablePlay is gone.
    runtime().RegisterScriptHandler(GameAppRuntime::EventType::EVENT_EXIT_APP,
                                    [exits = _exits] { ++*exits; });
    thePlazaController->RegisterScriptHandler(PlazaController::EventType::EVENT_SWITCH_HALL_SCENE,
                                              [] { theDirector->replaceScene(make<Scene>()); });
}

bool TablePlay::sitDown(int seats, std::uint64_t seed) {
    // A game still running from an earlier call is left first, and the driver settles so that the
    // exit is through before the next start.
    if (runtime().IsStarted()) {
        vaz::theVq->gameInstance->exitGame();
        _driver.settle();
    }
    const RoomUser me{.id = 7, .nickName = "清风明月", .wealth = kWealth};
    // The house rule and the hand-end callback are copied into the rules here, which is why
    // setting them later does not touch a table already sat at.
    const local::TableRules rules{
        .seats = seats, .seed = seed, .baseScore = 100, .bombDouble = _bombDouble, .onHandEnded = _handEnded};
    if (!runtime().startGame("vaz", GameRoom{.gameId = 299}, 101, rules, me))
        return false;
    _driver.settle();
    return _driver.isShown("button_ready");
}

bool TablePlay::readyAndDeal() {
    _driver.tap("button_ready");
    if (!waitUntil([this] { return handInPlay(); }))
        return false;
    // The deal comes on the frames after the players were marked as playing.
    _driver.wait(kStep);
    return client().frame().GetGameScene() != GAME_SCENE_FREE;
}

bool TablePlay::handInPlay() const {
    return data().getMyself().InPlay();
}

// Each try sits down at a new table, so from seed 1 the seeds 1 to 10 are dealt in turn. A try
// whose table or deal fails is passed over like one with the wrong hand.
bool TablePlay::dealWhereBlackFive(bool held, int seats, std::uint64_t seed) {
    for (std::uint64_t s = seed; s < seed + 10; ++s)
        if (sitDown(seats, s) && readyAndDeal() && state().canShowBlack5() == held)
            return true;
    return false;
}

bool TablePlay::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (int steps = 0; steps * kStep < limitSeconds; ++steps) {
        if (condition())
            return true;
        _driver.wait(kStep);
    }
    // One last look after the final step, so a condition that comes true just at the limit still
    // counts.
    return condition();
}

void TablePlay::decideBlackFive(bool show) {
    if (!state().canShowBlack5() || !_driver.isShown("btn_show_black"))
        return;
    _driver.tap(show ? "btn_show_black" : "btn_hide_black");
    // Goes on after five seconds even if the phase has not changed, for instance while another
    // seat still decides; playUntilMyTurn then meets the same phase again on its next pass.
    waitUntil([this] { return client().frame().GetGameScene() != GAME_SCENE_LIANG_5; }, 5);
}

void TablePlay::playMyTurn() {
    if (_driver.isShown("btn_no_card")) {
        _driver.tap("btn_no_card");
    } else {
        // The hint has to pick the cards before the play button can send them.
        _driver.tap("btn_tip");
        _driver.tap("btn_outcard");
    }
    _driver.wait(kStep);
}

// The limit counts passes, 960 for 240 seconds, and a pass that decides the black five may itself
// take longer than a quarter second. False means either that the hand ended or that the limit ran
// out; handInPlay tells them apart, as playToTheEnd does.
bool TablePlay::playUntilMyTurn(const std::function<bool()>& condition, double limitSeconds) {
    for (int steps = 0; steps * kStep < limitSeconds; ++steps) {
        if (!handInPlay())
            return false;
        if (client().frame().GetGameScene() == GAME_SCENE_LIANG_5)
            decideBlackFive(false);
        else if (myTurn() && (_driver.isShown("btn_outcard") || _driver.isShown("btn_no_card"))) {
            // Asked before the move, so on true the turn is still the player's and nothing has
            // been tapped for it.
            if (condition())
                return true;
            playMyTurn();
            // playMyTurn has already let a step pass.
            continue;
        }
        _driver.wait(kStep);
    }
    return false;
}

bool TablePlay::playToTheEnd(double limitSeconds) {
    // A condition that never holds makes every turn of the player's be played.
    playUntilMyTurn([] { return false; }, limitSeconds);
    return !handInPlay();
}

bool TablePlay::playOn() {
    constexpr double kResultLimit = 10;
    // Either button ends this wait. If the ready button is there without a result to close, the
    // tap is skipped and the wait below succeeds at once.
    if (waitUntil([this] { return _driver.isShown("button_continue") || _driver.isShown("button_ready"); },
                  kResultLimit) &&
        _driver.isShown("button_continue"))
        _driver.settle(2).tap("button_continue"); // once the result's pop-in has landed
    return waitUntil([this] { return _driver.isShown("button_ready"); }, kResultLimit);
}

vaz::GameClient& TablePlay::client() const {
    return data().getClient();
}

vaz::GameState& TablePlay::state() const {
    return client().state();
}

int TablePlay::myChair() const {
    return data().getMyChairId();
}

bool TablePlay::myTurn() const {
    return client().frame().GetGameScene() == GAME_SCENE_OUT_CARD && state().currentChair() == myChair();
}

bool TablePlay::followingWithHints() const {
    const auto& prompts = state().prompts();
    // No trick winner means that the player leads, and the player's own chair as winner means that
    // there is nothing of another's to beat.
    return myTurn() && state().trickWinner() != INVALID_CHAIR_ID && state().trickWinner() != myChair() &&
           prompts && !prompts->cards.empty();
}

Vec2 TablePlay::cardPoint(int index) const {
    auto& hand = dynamic_cast<vaz::CardView&>(*_driver.find("hand_cards"));
    auto* card = hand.getCardSpxByIndex(index);
    if (!card)
        throw DriverError(fmt::format("the hand has no card {}", index));
    const Rect box = card->worldBox();
    // The next card covers the right of this one: its strip on the left stays in sight.
    return {box.x + 12, box.centre().y};
}

std::vector<int> TablePlay::layCardsAtEverySeat(int count) const {
    auto& table = dynamic_cast<vaz::GameDataCenter&>(data());
    const auto deck = vaz::Card::deck();
    std::vector<int> views;
    for (int chair = 0; chair < state().playerCount(); ++chair) {
        const int view = table.chairToView(chair);
        vaz::Cards cards;
        // Each chair takes the next stretch of the deck: with a count of 5, chair 0 gets cards 0
        // to 4 and chair 1 gets 5 to 9. The remainder wraps round to the start when the seats ask
        // for more cards than the deck has.
        for (int card = 0; card < count; ++card)
            cards.push_back(deck.at((chair * count + card) % deck.size()));
        std::ranges::sort(cards, std::greater{});
        theDirector->runningScene().find<vaz::CardView>(fmt::format("out_cards_{}", view)).setCards(cards);
        views.push_back(view);
    }
    return views;
}

} // namespace veruvu::testing
