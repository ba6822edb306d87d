#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"
#include "vaz/share/Card.h"

#include <array>
#include <functional>
#include <map>

namespace veruvu {
class Layout;
}

namespace veruvu::vaz {

class CardView;
class GameDataCenter;
class HandCardsView;

/// The local player's hand and what every seat has played in the current trick. It deals, lets the
/// player raise cards, raises hints, completes a swept selection to the best play in it, sends plays,
/// passes by itself when nothing beats the trick, makes one move when trustee play begins on the own
/// turn, clears the table between tricks and shows every seat's remaining cards after a hand.
class GameCardLayer final : public LayoutLayerBase {
public:
    static constexpr int kDelayedActionBase = 2000;
    static constexpr int kTrickClearing = 90;
    static constexpr int Action_DelayAutoPass = 120;
    static constexpr double kTrickClearSeconds = 1;
    static constexpr double kRemainingCardsSeconds = 1.2;
    static constexpr double kRevealStep = 0.02;

    static std::shared_ptr<GameCardLayer> create() { return make<GameCardLayer>(); }

    GameCardLayer();

    HandCardsView& hand() const { return *_handCardsView; }
    CardView& outCards(int view) const { return *_outCardsView.at(view - 1); }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void onScreenResized() override;
    void registEvent() override;

    void buildCardViews();
    void placePlayedCards();
    void onFrameInit();
    void onGameStart();
    void onOutCard(const Cards& cards, std::uint16_t chair);
    void onPass(std::uint16_t passer);
    void onPromptClicked();
    void onOutCardClicked();
    void onShoot(bool beganBeside);
    void onGameEnd();
    void reset();

    void checkTurn();
    void evaluateSelection();
    void inTuoGuan();
    void autoOperate();
    void playLastCardAsSingle();
    void showPlayed(int view, const Cards& cards, bool reveal);
    void clearSeat(int view);
    void clearTable();
    void playCardAnim(std::uint8_t type, int view);

    /// A timed action of the layer under the tag 2000 + id, which `runDelayedActionNow` can bring forward.
    void delayedAction(int id, double seconds, std::function<void()> work);
    void runDelayedActionNow(int id);

    bool myTurn() const;
    bool following() const;

    GameDataCenter* _data = nullptr;
    Node* _node_handCard = nullptr;
    std::array<Node*, 6> _img_pass{};
    Widget* _img_tuoguan = nullptr;
    Node* _img_nobigger = nullptr;
    std::shared_ptr<HandCardsView> _handCardsView;
    std::array<std::shared_ptr<CardView>, 6> _outCardsView;
    std::map<int, std::function<void()>> _delayed;
};

} // namespace veruvu::vaz
