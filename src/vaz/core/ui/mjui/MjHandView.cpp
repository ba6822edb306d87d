/*
 * Builds a seat's melds and tile rows as child views and places them one after another along the
 * side. Each add method fills its view before calling lineUp, because the offsets come from the
 * views' widths. The lists _melds and _rows hold the order, melds ahead of rows, and must be
 * cleared together with the children.
 */
#include "vaz/core/ui/mjui/MjHandView.h"

#include "vaz/core/ui/mjui/MjLayout.h"

namespace veruvu::vaz {

using namespace MjCardDef;

void MjHandView::reset() {
    removeAllChildren();
    _melds.clear();
    _rows.clear();
}

void MjHandView::setViewSpace(double space) {
    _viewSpace = space;
    lineUp();
}

// Does not line up, since the new view has no tiles yet. The returned reference outlasts growth of
// the list, which holds the view by pointer.
MjFallCards& MjHandView::addMeld(std::string_view configFile, bool ownHand, Meld meld) {
    meld.view = MjFallCards::createWithData(configFile, _side, FRONT, FALL_VER, ownHand);
    auto& view = addChild(meld.view);
    _melds.push_back(std::move(meld));
    return view;
}

void MjHandView::addCardViewChi(std::string_view configFile, bool ownHand, MjCode code) {
    addMeld(configFile, ownHand, {code, CHI}).setCardChi(code);
    lineUp();
}

MjFallCards& MjHandView::addCardViewPeng(std::string_view configFile, bool ownHand, MjCode code,
                                         int flagIndex, PengMode mode) {
    auto& view = addMeld(configFile, ownHand, {code, PENG, flagIndex});
    view.setCardPeng(code, flagIndex, mode);
    lineUp();
    return view;
}

void MjHandView::addCardViewGang(std::string_view configFile, bool ownHand, MjCode code, int flagIndex,
                                 GangMode mode) {
    const FallType type = flagIndex == MjFallCards::kConcealed ? ANGANG : MINGGANG;
    const auto pung = std::ranges::find_if(
        _melds, [&](const Meld& meld) { return meld.type == PENG && meld.code == code; });
    // The pung keeps its place and its view, so configFile and ownHand matter only when a new meld
    // is made.
    if (pung != _melds.end()) {
        pung->type = type;
        pung->flagIndex = flagIndex;
        pung->view->setCardGang(code, flagIndex, mode);
    } else {
        addMeld(configFile, ownHand, {code, type, flagIndex}).setCardGang(code, flagIndex, mode);
    }
    lineUp();
}

MjGameCards& MjHandView::addCardViewHand(std::string_view configFile, Face face, Stand posture,
                                         const std::vector<MjCode>& codes, bool ownHand) {
    auto row = MjGameCards::createWithData(configFile, _side, face, posture, ownHand);
    row->setCards(codes);
    auto& added = addChild(row);
    _rows.push_back(std::move(row));
    lineUp();
    return added;
}

// Widths of 120 and 100 with a space of 20 put the views at 0, 140 and 260. Widths are read only
// here, so a row changed later does not shift its neighbours until the next run.
void MjHandView::lineUp() {
    double offset = 0;
    for (const auto& meld : _melds) {
        meld.view->setPosition(alongRow(_side, offset));
        offset += meld.view->getCardsWidth() + _viewSpace;
    }
    for (const auto& row : _rows) {
        row->setPosition(alongRow(_side, offset));
        offset += row->getCardsWidth() + _viewSpace;
    }
}

} // namespace veruvu::vaz
