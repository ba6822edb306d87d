/*
 * Turns game events into changes of the card views, and the player's choices into requests to the
 * client. The client's state is the source of truth: handlers read hands, turn and trick winner
 * from it, and the layer keeps only views and postponed work. A play or a pass first finishes a
 * pending table clearing, then updates the seat, and last calls `checkTurn`, which prepares the
 * next turn. Selections run through `evaluateSelection`, which announces by event whether the
 * raised cards may be played. The card views must be built before any handler runs.
 */
#include "vaz/game/view/GameCardLayer.h"

#include "base/Random.h"
#include "engine/scene/Director.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/view/HandCardsView.h"
#include "vaz/game/view/PlayedCardSpots.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::vaz {

using namespace GameEvent;
using TableView::kNoChair;

namespace {

/// Above every card view, so that the pass marks, the trustee overlay and the notice cover the cards.
constexpr int kLayoutZ = 1000000;
constexpr int kHandZ = 900000;
// Over the played cards, whose highest order is 3, and under the hand.
constexpr int kAnimZ = 10;
// Kept free on both sides of the hand: a screen 1280 wide leaves 1280 - 2 * 175 = 930 for the
// cards.
constexpr double kHandSideRoom = 175;

/// Per view 1 to 6: the own cards in front, then the side seats', then the top ones'.
constexpr std::array<int, 6> kOutViewZ{3, 2, 1, 1, 1, 2};

// An empty result means the type has no animation, and `playCardAnim` then loads nothing.
std::optional<std::string_view> cardAnimOf(std::uint8_t type) {
    switch (type) {
    case GameShare::CARD_TYPE_LINK:
        return GameDefine::AnimPath::AnimLink;
    case GameShare::CARD_TYPE_DOUBLE_LINK:
        return GameDefine::AnimPath::AnimDoubleLink;
    case GameShare::CARD_TYPE_BOMB:
        return GameDefine::AnimPath::AnimBomb;
    case GameShare::CARD_TYPE_HONG_CARD:
        return GameDefine::AnimPath::AnimRocket;
    default:
        return std::nullopt;
    }
}

// The sound calls run even for a chair without a user, so an empty chair yields 0 instead of a
// null access.
int gender(const GameDataCenter& data, int chair) {
    const auto* user = data.getChair(chair);
    return user ? user->GetGender() : 0;
}

} // namespace

GameCardLayer::GameCardLayer() {
    setResourceFilename(TableView::viewLayout("GameCardLayer"));
}

void GameCardLayer::onInit() {
    _data = &TableView::data();
}

// Views count from 1 and the arrays from 0, so view 1 uses slot 0. `getMaxPlayer()` has to match
// the six slots: a larger count would write past the array, and a smaller one would leave null
// marks that `onGameEnd` goes through.
void GameCardLayer::onMemberAsigned() {
    _node_handCard = &m_rootNode->find("node_handCard");
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        _img_pass[view - 1] = &m_rootNode->find(fmt::format("img_pass_{}", view));
    }
    _img_tuoguan = &m_rootNode->find<Widget>("img_tuoguan");
    _img_nobigger = &m_rootNode->find("img_nobigger");
    // Started once here; from then on the code only shows or hides the overlay around it.
    _img_tuoguan->find<Layout>("file_anim_tuoguan").play(true);
}

void GameCardLayer::onLinkBtnCallBack() {
    // The tap only sends the request. The overlay goes away when the delegate event leads to
    // `inTuoGuan`, which reads the new state.
    _img_tuoguan->onTap([this] { _data->getClient().SendTuoGuan(false); });
}

// The views have to exist before `reset`, which empties the hand and every seat's cards through
// pointers that are null until then.
void GameCardLayer::onNodeLoaded() {
    m_rootNode->setZOrder(kLayoutZ);
    buildCardViews();
    reset();
}

void GameCardLayer::buildCardViews() {
    const Size screen = theDirector->screenSize();
    _handCardsView = HandCardsView::createWithFile(GameDefine::Res::CardPlist_Normal);
    _handCardsView->setName("hand_cards");
    // Clear of the own seat at the bottom left and of the chat button at the bottom right.
    _handCardsView->setMaxViewWidth(screen.width - 2 * kHandSideRoom);
    _handCardsView->setMinOffsetX(30);
    _handCardsView->setOffsetY(50);
    _handCardsView->setShootAltitude(30);
    _handCardsView->setAnchor({0.5, 0});
    // The hand is a child of this layer and not of the marker node, so the marker's origin is
    // taken in world coordinates. This fits as long as the layer itself stands unscaled at the
    // world origin.
    _handCardsView->setPosition(_node_handCard->convertToWorld({}));
    _handCardsView->setCardShootCallBack([this](bool beside) { onShoot(beside); });
    addChild(_handCardsView, kHandZ);
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        auto cards = CardView::createWithFile(GameDefine::Res::CardPlist_Mid);
        cards->setName(fmt::format("out_cards_{}", view));
        cards->setMinOffsetX(kPlayedCardStep);
        cards->setOffsetY(35);
        cards->setTouchEnabled(false);
        _outCardsView[view - 1] = cards;
        addChild(cards, kOutViewZ[view - 1]);
    }
    // Only after the loop, because placing goes through every seat's view.
    placePlayedCards();
}

// A resize can arrive before the card views are built. The first slot is then still null and
// placing is skipped; `buildCardViews` places the cards itself later.
void GameCardLayer::onScreenResized() {
    LayoutLayerBase::onScreenResized();
    if (_outCardsView.front())
        placePlayedCards();
}

void GameCardLayer::placePlayedCards() {
    // The card size is read from view 1 for all seats, since every played-card view is made from
    // the same picture set.
    const auto layout =
        playedCardsLayout(theDirector->screenSize().width, _data->getClient().GetGamePlayerCount(),
                          outCards(1).sheetCardSize());
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
        const auto& spot = layout.spots.at(view - 1);
        auto& cards = outCards(view);
        cards.setAnchor(spot.anchor);
        cards.setScale(layout.scale);
        // The limit counts in the view's own unscaled units. A spot 300 wide at scale 0.75 gives
        // 400, which is drawn 300 wide again.
        cards.setMaxViewWidth(spot.maxWidth / layout.scale);
        cards.setPosition(spot.origin);
        cards.updateCardsView(false);
        // A pass stands where the seat's cards would begin.
        _img_pass[view - 1]->setAnchor(spot.anchor);
        _img_pass[view - 1]->setPosition(spot.origin);
    }
}

void GameCardLayer::registEvent() {
    EventModule::addEvent(EventDefine::E_FRAME_INIT, this, &GameCardLayer::onFrameInit);
    EventModule::addEvent(E_GAME_START, this, &GameCardLayer::onGameStart);
    // The type sent with the event is dropped: `onOutCard` derives it from the cards through the
    // state's logic.
    EventModule::addEvent(
        E_GAME_OUT_CARD, this,
        [this](const Cards& cards, std::uint16_t chair, std::uint8_t, bool) { onOutCard(cards, chair); });
    EventModule::addEvent(E_GAME_PASS, this, [this](std::uint16_t, std::uint16_t passer) { onPass(passer); });
    EventModule::addEvent(E_GAME_DELEGATE, this, &GameCardLayer::inTuoGuan);
    EventModule::addEvent(E_GAME_END, this, &GameCardLayer::onGameEnd);
    EventModule::addEvent(E_PROMPT_CLICKED, this, &GameCardLayer::onPromptClicked);
    EventModule::addEvent(E_OURCARD_CLICKED, this, &GameCardLayer::onOutCardClicked);
    EventModule::addEvent(E_GAME_RESET, this, &GameCardLayer::reset);
    EventModule::addEvent(E_GAME_CONTINUE, this, &GameCardLayer::reset);
}

bool GameCardLayer::myTurn() const {
    return _data->getClient().state().currentChair() == _data->getMyChairId();
}

// True while a play lies on the table that has to be beaten; false means the next player leads
// freely.
bool GameCardLayer::following() const {
    return _data->getClient().state().trickWinner() != kNoChair;
}

void GameCardLayer::onFrameInit() {
    // The table's size is known from its scene on.
    placePlayedCards();
    // Clears what an earlier hand left, so that the resume below, if there is one, fills empty
    // views.
    reset();
    auto& state = _data->getClient().state();
    if (!_data->getClient().isInFrameResume())
        return;
    _handCardsView->setTouchEnabled(true);
    _handCardsView->setCards(state.handCards(_data->getMyChairId()));
    // Only the leading play of the trick is brought back, without the card by card reveal; passes
    // and beaten plays are not restored.
    if (const int winner = state.trickWinner(); winner != kNoChair) {
        const int view = _data->chairToView(winner);
        if (view != kNoChair)
            showPlayed(view, state.outCards(winner), false);
    }
    inTuoGuan();
    // Has to follow `showPlayed`, because it clears the seat whose turn it is and plans the
    // clearing when no trick is open.
    checkTurn();
}

void GameCardLayer::onGameStart() {
    _handCardsView->setCards(_data->getClient().state().handCards(_data->getMyChairId()));
    _handCardsView->playCatchAnim();
    _handCardsView->setTouchEnabled(true);
}

// Called after a resume, a play and a pass. It relies on the state already naming the next player
// when the event arrives.
void GameCardLayer::checkTurn() {
    // Drops an automatic pass planned for an earlier turn, which could otherwise fire after the
    // turn has moved on.
    stopActionByTag(Action_DelayAutoPass);
    auto& state = _data->getClient().state();
    if (myTurn()) {
        evaluateSelection();
        // Missing prompts and an empty list differ: only a list that is present and empty counts
        // as "nothing beats this" and starts the automatic pass.
        const auto& prompts = state.prompts();
        const bool nothingBeats = following() && prompts && prompts->cards.empty();
        _img_nobigger->setVisible(nothingBeats);
        if (nothingBeats) {
            const int seconds = theRandom->between(2, 6);
            runAction(act::after(seconds, [this] { _data->getClient().SendPass(); }), Action_DelayAutoPass);
        }
    } else {
        _img_nobigger->setVisible(false);
    }
    // A seat's last action stays on the table until its next turn begins.
    if (const int view = _data->chairToView(state.currentChair()); view != kNoChair)
        clearSeat(view);
    // With no trick open, the last plays stay visible for one second. A play or pass within that
    // second brings the clearing forward.
    if (!following())
        delayedAction(kTrickClearing, kTrickClearSeconds, [this] { clearTable(); });
}

// An empty selection is refused before the state is asked, so lowering the last raised card also
// turns playing off.
void GameCardLayer::evaluateSelection() {
    const auto picks = _handCardsView->getShootedCardsIndex();
    const bool playable = !picks.cards.empty() && _data->getClient().state().isCardsMatched(picks.cards);
    EventModule::postEventEx(playable ? E_OUTCARD_ENABLE : E_OUTCARD_DISABLE);
}

// When leading there is nothing to beat, so the hint is simply the last card: in a hand of 13,
// index 13 is raised.
void GameCardLayer::onPromptClicked() {
    if (!following()) {
        const int count = _handCardsView->getCardsCount();
        if (count > 0)
            _handCardsView->setCardsShootedByIndexs({count}, true);
        return evaluateSelection();
    }
    auto& prompts = _data->getClient().state().prompts();
    if (!prompts || prompts->cards.empty())
        return;
    // The index counts from 1 and wraps around. With three prompts, 1 becomes 2, 2 becomes 3, and
    // 3 becomes 3 % 3 + 1 = 1. It is written through the reference into the state, so the next
    // click goes on from there.
    prompts->index = prompts->index % static_cast<int>(prompts->cards.size()) + 1;
    _handCardsView->setCardsShooted(prompts->cards[prompts->index - 1]);
    evaluateSelection();
}

// The hand stays as it is here; `onOutCard` replaces it once the play event arrives.
void GameCardLayer::onOutCardClicked() {
    auto& state = _data->getClient().state();
    const auto play = state.logic().getCardType(_handCardsView->getShootedCardsIndex().cards);
    _data->getClient().SendOutCard(play);
}

void GameCardLayer::onShoot(bool beganBeside) {
    auto& state = _data->getClient().state();
    const auto range = _handCardsView->getCurrentShootedIndex();
    // Only a sweep of three or more cards on the own turn, against an open trick, is trimmed to a
    // play. A touch that began beside the cards, or a shorter selection, keeps exactly what was
    // raised.
    if (!beganBeside && myTurn() && following() && range.cards.size() >= 3) {
        if (const auto best = state.flipOutCards(range.cards)) {
            // Marks each card of the best play once it is matched, so equal cards are not kept too
            // often. With cards A, A, B, C at indexes 3, 4, 5, 6 and a best play of A, B, C, the
            // first A takes the only A entry, the second finds none left, and `keep` becomes 3, 5,
            // 6.
            std::vector<bool> used(best->size(), false);
            std::vector<int> keep;
            for (std::size_t at = 0; at < range.cards.size(); ++at) {
                for (std::size_t entry = 0; entry < best->size(); ++entry) {
                    if (!used[entry] && (*best)[entry] == range.cards[at]) {
                        used[entry] = true;
                        keep.push_back(range.indexes[at]);
                        break;
                    }
                }
            }
            _handCardsView->setCardsShootedByIndexs(keep, true);
        }
    }
    evaluateSelection();
}

void GameCardLayer::onOutCard(const Cards& cards, std::uint16_t chair) {
    // Must come first: a clearing still waiting from the last trick would otherwise wipe the cards
    // shown below.
    runDelayedActionNow(kTrickClearing);
    auto& state = _data->getClient().state();
    if (chair == _data->getMyChairId()) {
        // The hand is taken anew from the state rather than having the played cards removed from
        // the view.
        _handCardsView->setCards(state.handCards(chair));
        // An empty hand leaves nothing for trustee play to do, so it is ended here, both on screen
        // and at the client.
        if (_handCardsView->getCardsCount() == 0 && _img_tuoguan->isVisible()) {
            _img_tuoguan->setVisible(false);
            _data->getClient().SendTuoGuan(false);
        }
    }
    const int view = _data->chairToView(chair);
    if (view != kNoChair) {
        showPlayed(view, cards, true);
        playCardAnim(state.logic().getCardType(cards).type, view);
    }
    TableView::playCardEffect(state.logic().getCardType(cards), gender(*_data, chair));
    checkTurn();
}

// The own raised cards are lowered on a pass, also when the automatic pass sent it.
void GameCardLayer::onPass(std::uint16_t passer) {
    runDelayedActionNow(kTrickClearing);
    if (passer == _data->getMyChairId())
        _handCardsView->setAllShooted(false);
    if (const int view = _data->chairToView(passer); view != kNoChair) {
        // `clearSeat` hides the pass mark too, so the mark can only be shown after it.
        clearSeat(view);
        _img_pass[view - 1]->setVisible(true);
    }
    TableView::playPass(gender(*_data, passer));
    checkTurn();
}

// Starts a move only if the own turn is already running at this moment; `checkTurn` does not start
// one.
void GameCardLayer::inTuoGuan() {
    const bool on = _data->getClient().state().tuoGuan(_data->getMyChairId());
    _img_tuoguan->setVisible(on);
    if (on && myTurn())
        autoOperate();
}

// Both conditions are tested again when the delay ends, because by then the player may have taken
// over or the turn may have passed on. It never tries to beat a trick: it passes when following
// and plays the last card when leading.
void GameCardLayer::autoOperate() {
    runAction(act::after(theRandom->between(1, 3), [this] {
        if (!_data->getClient().state().tuoGuan(_data->getMyChairId()) || !myTurn())
            return;
        if (following())
            _data->getClient().SendPass();
        else
            playLastCardAsSingle();
    }));
}

void GameCardLayer::playLastCardAsSingle() {
    const auto hand = _data->getClient().state().handCards(_data->getMyChairId());
    // `back()` on an empty hand would be undefined behaviour.
    if (hand.empty())
        return;
    _data->getClient().SendOutCard(_data->getClient().state().logic().getCardType({hand.back()}));
}

void GameCardLayer::onGameEnd() {
    _handCardsView->setTouchEnabled(true);
    _img_tuoguan->setVisible(false);
    _img_nobigger->setVisible(false);
    _data->getClient().SendTuoGuan(false);
    for (auto* mark : _img_pass)
        mark->setVisible(false);
    // The delay leaves the last play visible for 1.2 seconds. The chairs and hands are read only
    // when it ends; the own hand view is emptied then, because the remaining cards are laid out at
    // the seats instead.
    runAction(act::after(kRemainingCardsSeconds, [this] {
        _handCardsView->cleanCards();
        for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view) {
            const int chair = _data->viewToChair(view);
            if (chair == kNoChair)
                outCards(view).cleanCards();
            else
                showPlayed(view, _data->getClient().state().handCards(chair), false);
        }
    }));
}

// Touches only views and reads no game state, so it works right after loading as well as between
// hands.
void GameCardLayer::reset() {
    _img_nobigger->setVisible(false);
    _handCardsView->cleanCards();
    clearTable();
    _img_tuoguan->setVisible(false);
}

void GameCardLayer::showPlayed(int view, const Cards& cards, bool reveal) {
    _img_pass[view - 1]->setVisible(false);
    auto& played = outCards(view);
    played.setCards(cards);
    if (!reveal)
        return;
    // Cards appear one after another: the first at once, the second after 0.02 s, the fifth after
    // 4 * 0.02 = 0.08 s.
    for (int index = 1; index <= played.getCardsCount(); ++index) {
        auto* card = played.getCardSpxByIndex(index);
        card->setVisible(false);
        card->runAction(act::sequence({act::delay(kRevealStep * (index - 1)), act::show()}));
    }
}

void GameCardLayer::clearSeat(int view) {
    outCards(view).cleanCards();
    _img_pass[view - 1]->setVisible(false);
}

void GameCardLayer::clearTable() {
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view)
        clearSeat(view);
}

void GameCardLayer::playCardAnim(std::uint8_t type, int view) {
    const auto path = cardAnimOf(type);
    if (!path)
        return;
    auto anim = Layout::load(*path);
    const bool atCentre = type == GameShare::CARD_TYPE_BOMB || type == GameShare::CARD_TYPE_HONG_CARD;
    if (atCentre) {
        const Size screen = theDirector->screenSize();
        anim->setPosition({screen.width / 2, screen.height / 2});
    } else {
        const auto& played = outCards(view);
        const Size size = played.getViewSize();
        const Vec2 anchor = played.anchor();
        // Moves from the anchor point to the middle of the played cards. With anchor (0.5, 0) and
        // a height of 100 the shift is (0, 50).
        anim->setPosition(played.position() +
                          Vec2{(0.5 - anchor.x) * size.width, (0.5 - anchor.y) * size.height});
    }
    // Taken before ownership moves into the node tree, since `anim` is empty after the move.
    Layout* node = anim.get();
    addChild(std::move(anim), kAnimZ);
    node->onFrameEvent([node](const std::string& name) {
        if (name == "end")
            node->removeFromParent();
    });
    node->play(false);
}

// Id 90 gets the tag 2090. Planning the same id again replaces both timer and work, so the earlier
// work is never run.
void GameCardLayer::delayedAction(int id, double seconds, std::function<void()> work) {
    const int tag = kDelayedActionBase + id;
    stopActionByTag(tag);
    _delayed[id] = std::move(work);
    runAction(act::after(seconds, [this, id] { runDelayedActionNow(id); }), tag);
}

void GameCardLayer::runDelayedActionNow(int id) {
    const int tag = kDelayedActionBase + id;
    stopActionByTag(tag);
    // The slot is emptied before the work runs, so it cannot run twice and may plan the same id
    // again. With nothing pending, nothing happens.
    if (auto work = std::exchange(_delayed[id], nullptr))
        work();
}

} // namespace veruvu::vaz
