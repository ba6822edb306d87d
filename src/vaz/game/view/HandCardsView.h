#pragma once

#include "vaz/core/ui/poker/CardView.h"

namespace veruvu::vaz {

/// The local player's hand: a card view that deals its cards one by one, and raises cards by code or
/// by position.
class HandCardsView final : public CardView {
public:
    static constexpr int Action_CatchAnim = 2000;
    static constexpr double kDealStep = 0.02;

    static std::shared_ptr<HandCardsView> createWithFile(std::string_view sheet) {
        return CardView::createWithFile<HandCardsView>(sheet);
    }

    /// Lowers every card, then raises one card for each code of the list, the first free match in view
    /// order: two equal codes raise two cards.
    void setCardsShooted(const std::vector<CardCode>& cards);
    /// Lowers every card, then gives the listed 1-based positions the raised state asked for.
    void setCardsShootedByIndexs(const std::vector<int>& indexes, bool shooted);

    void setCards(const std::optional<std::vector<CardCode>>& cards) override;
    void cleanCards() override;
    /// Hides every card and shows one more each 0.02 s.
    void playCatchAnim();
    void stopCatchAnim();

private:
    void showAllCards();

    int _dealt = 0;
};

} // namespace veruvu::vaz
