/*
 * Drives the hand's raised cards and its dealing animation on top of CardView. The animation is a
 * tagged repeating action that makes cards visible by their 1-based index, so changing the cards
 * first ends it and shows whatever is still hidden.
 */
#include "vaz/game/view/HandCardsView.h"

namespace veruvu::vaz {

void HandCardsView::setCardsShooted(const std::vector<CardCode>& cards) {
    setAllShooted(false);
    // A list entry is used up by the first card it matches: for a hand 5, 5, 7 and the list 5, 7
    // only the first 5 and the 7 rise.
    std::vector<bool> used(cards.size(), false);
    for (int index = 1; index <= getCardsCount(); ++index) {
        auto* sprite = getCardSpxByIndex(index);
        for (std::size_t entry = 0; entry < cards.size(); ++entry) {
            if (!used[entry] && cards[entry] == sprite->getCard()) {
                used[entry] = true;
                sprite->setShooted(true);
                break;
            }
        }
    }
}

void HandCardsView::setCardsShootedByIndexs(const std::vector<int>& indexes, bool shooted) {
    setAllShooted(false);
    for (const int index : indexes)
        if (auto* sprite = getCardSpxByIndex(index))
            sprite->setShooted(shooted);
}

void HandCardsView::setCards(const std::optional<std::vector<CardCode>>& cards) {
    stopCatchAnim();
    CardView::setCards(cards);
}

void HandCardsView::cleanCards() {
    stopCatchAnim();
    CardView::cleanCards();
}

void HandCardsView::playCatchAnim() {
    stopActionByTag(Action_CatchAnim);
    for (int index = 1; index <= getCardsCount(); ++index)
        getCardSpxByIndex(index)->setVisible(false);
    _dealt = 0;
    runAction(act::every(kDealStep,
                         [this] {
                             // _dealt is raised before the lookup, so the first tick shows card 1;
                             // with no cards the first tick just ends the action.
                             if (auto* sprite = getCardSpxByIndex(++_dealt))
                                 sprite->setVisible(true);
                             if (_dealt >= getCardsCount())
                                 stopActionByTag(Action_CatchAnim);
                         }),
              Action_CatchAnim);
}

void HandCardsView::stopCatchAnim() {
    if (!hasAction(Action_CatchAnim))
        return;
    stopActionByTag(Action_CatchAnim);
    showAllCards();
}

void HandCardsView::showAllCards() {
    for (int index = 1; index <= getCardsCount(); ++index)
        getCardSpxByIndex(index)->setVisible(true);
}

} // namespace veruvu::vaz
