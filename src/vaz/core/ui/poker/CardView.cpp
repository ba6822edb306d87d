/*
 * Lays out a hand of cards and turns touches into raised cards. Each layout asks the fan functions
 * for spots and hands them to the sprites as resting points. A touch records the card it began on,
 * greys the range while it moves, and toggles that range when it ends, after which the callback
 * runs. Positions are 1-based here and 0-based in the fan functions, so they are converted at each
 * crossing. The sheet must be set before the cards, because each sprite gets the image prefix when
 * it is made.
 */
#include "vaz/core/ui/poker/CardView.h"

#include "engine/graphics/Textures.h"

namespace veruvu::vaz {

namespace {

/// The sheet's image path less ".png".
constexpr std::size_t kImageExtensionLength = 4;

/// The positions from one to the other, both included, in either direction.
std::vector<int> span(int from, int to) {
    // The order follows the direction: from 5 to 3 gives 5, 4, 3, and equal ends give one
    // position.
    std::vector<int> positions;
    for (int index = from;; index += from <= to ? 1 : -1) {
        positions.push_back(index);
        if (index == to)
            break;
    }
    return positions;
}

} // namespace

void CardView::onCreate() {
    setAnchor({0.5, 0.5});
    setTouchEnabled(true);
}

void CardView::initWithFile(std::string_view sheetImage) {
    if (sheetImage.size() <= kImageExtensionLength)
        return;
    // "vaz/cards/card-29901.png" gives the prefix "vaz/cards/card-29901", which names both the
    // frame list and the folder part of each frame. The ending is cut by length, not checked.
    _imageFilePrefix = sheetImage.substr(0, sheetImage.size() - kImageExtensionLength);
    theTextures->loadSheet(_imageFilePrefix + ".plist");
}

void CardView::setCards(const std::optional<std::vector<CardCode>>& cards) {
    cleanCards();
    // Positions of a touch refer to the cards that are gone.
    forgetTouch();
    _currentBeginTouchCardIndex.reset();
    _currentEndTouchCardIndex.reset();
    if (!cards)
        return;
    for (const CardCode card : *cards) {
        // The count is read before the sprite is stored, so the first card gets index 1.
        auto sprite = make<CardSprite>(_imageFilePrefix, card, getCardsCount() + 1);
        addChild(sprite);
        _cardsVector.push_back(std::move(sprite));
    }
    updateCardsView(false);
}

void CardView::cleanCards() {
    // The list is emptied before the sprites leave the view, so the count is already 0 while they
    // are removed.
    for (const auto& sprite : std::exchange(_cardsVector, {}))
        sprite->removeFromParent();
}

CardSprite* CardView::getCardSpxByIndex(int index) const {
    return index >= 1 && index <= getCardsCount() ? _cardsVector[index - 1].get() : nullptr;
}

FanSettings CardView::settings() const {
    FanSettings fan = _fan;
    // The node's own anchor replaces the one in _fan, so a changed anchor counts from the next
    // layout.
    fan.anchor = anchor();
    return fan;
}

Size CardView::sheetCardSize() const {
    const auto back = theTextures->find(cardFrameName(_imageFilePrefix, CardDef::CARD_NULL));
    return back ? back->naturalSize() : Size{};
}

Size CardView::cardSize() const {
    return _cardsVector.empty() ? Size{} : _cardsVector.front()->getCardSize();
}

void CardView::updateCardsView(bool animate) {
    if (_cardsVector.empty())
        return;
    const FanShape shape = fanShape(getCardsCount(), cardSize(), settings());
    for (int index = 0; index < getCardsCount(); ++index) {
        auto& sprite = *_cardsVector[index];
        const FanSpot spot = fanSpot(shape, index);
        sprite.setZOrder(spot.zOrder);
        sprite.setPosInfo(spot.row, spot.column);
        sprite.setDestPosition(spot.centre, animate);
        // Even spacing undoes an opened row, so the marks go with it.
        sprite.setExpanded(false);
    }
}

void CardView::expandCards(int index) {
    // Cleared before the early return, so a tap that opens nothing leaves no old marks.
    for (const auto& sprite : _cardsVector)
        sprite->setExpanded(false);
    const auto opened = openRowAround(index - 1, getCardsCount(), cardSize(), settings());
    if (!opened)
        return;
    for (const int position : opened->opened)
        _cardsVector[position]->setExpanded(true);
    for (const auto& [position, x] : opened->xs) {
        auto& sprite = *_cardsVector[position];
        // Only x changes; keeping y leaves a raised card at its raised height.
        sprite.setDestPosition({x, sprite.getDestPosition().y}, _isMoveAnimationEnable);
    }
}

void CardView::setAllShooted(bool shooted) {
    for (const auto& sprite : _cardsVector) {
        sprite->setSellected(false);
        sprite->setShooted(shooted && sprite->getCanSellect());
    }
}

CardPicks CardView::getShootedCardsIndex() const {
    CardPicks picks;
    for (const auto& sprite : _cardsVector) {
        if (sprite->getShooted()) {
            picks.indexes.push_back(sprite->getIndex());
            picks.cards.push_back(sprite->getCard());
        }
    }
    return picks;
}

CardPicks CardView::getCurrentShootedIndex() const {
    CardPicks picks;
    // The end is set only when a touch finishes on a card, so the result is empty during a touch
    // and after one that missed. If 4 was raised before a sweep from 5 to 3, the sweep lowers it
    // and the picks are 5 and 3.
    if (!_currentBeginTouchCardIndex || !_currentEndTouchCardIndex)
        return picks;
    for (const int index : span(*_currentBeginTouchCardIndex, *_currentEndTouchCardIndex)) {
        if (const auto* sprite = getCardSpxByIndex(index); sprite && sprite->getShooted()) {
            picks.indexes.push_back(index);
            picks.cards.push_back(sprite->getCard());
        }
    }
    return picks;
}

Size CardView::getViewSize() const {
    if (_cardsVector.empty())
        return {};
    // Resting points, so a move in progress does not change the size. Five cards 100 wide at steps
    // of 60 measure 240 + 100 = 340 across.
    const Vec2 first = _cardsVector.front()->getDestPosition();
    const Vec2 last = _cardsVector.back()->getDestPosition();
    const Size card = cardSize();
    return {std::abs(last.x - first.x) + card.width, std::abs(last.y - first.y) + card.height};
}

std::optional<int> CardView::cardAt(Vec2 screenPoint) const {
    const Vec2 point = convertToNode(screenPoint);
    std::vector<CardTarget> targets;
    targets.reserve(_cardsVector.size());
    for (const auto& sprite : _cardsVector)
        targets.push_back({sprite->boundingBox(), sprite->getCanSellect() && sprite->isVisible()});
    const auto hit = hitCard(targets, point);
    return hit ? std::optional(*hit + 1) : std::nullopt;
}

void CardView::greyRange(std::optional<int> from, std::optional<int> to, bool grey) {
    if (!from || !to)
        return;
    for (const int index : span(*from, *to))
        if (auto* sprite = getCardSpxByIndex(index))
            sprite->setSellected(grey);
}

TouchClaim CardView::onTouchBegan(const Touch& touch) {
    // A touch that was cancelled elsewhere may have left its cards behind.
    forgetTouch();
    _beginTouchCardIndex = cardAt(touch.location);
    // A second copy, because the first is forgotten when the touch finishes while
    // getCurrentShootedIndex still needs it.
    _currentBeginTouchCardIndex = _beginTouchCardIndex;
    _currentEndTouchCardIndex.reset();
    if (_beginTouchCardIndex)
        return TouchClaim::Swallow;
    // Lowering must come before the layout: it subtracts the raise height from the resting point,
    // and would push freshly laid out cards below their spots.
    setAllShooted(false);
    updateCardsView(_isMoveAnimationEnable);
    if (_cardShootCallBack)
        _cardShootCallBack(true);
    return TouchClaim::Ignore;
}

void CardView::onTouchMoved(const Touch& touch) {
    const auto hit = cardAt(touch.location);
    if (!hit)
        return;
    // The old range is cleared before the new one is greyed, so a sweep from 3 to 6 and back to 4
    // frees 5 and 6. Moving off the cards keeps the last range.
    greyRange(_beginTouchCardIndex, _endTouchCardIndex, false);
    _endTouchCardIndex = hit;
    greyRange(_beginTouchCardIndex, _endTouchCardIndex, true);
}

void CardView::onTouchEnded(const Touch& touch) {
    finishTouch(touch);
}

void CardView::onTouchCancelled(const Touch& touch) {
    finishTouch(touch);
}

void CardView::finishTouch(const Touch& touch) {
    const auto hit = cardAt(touch.location);
    // Done before the early return, so a touch that ends beside the cards leaves none grey, though
    // it toggles nothing and calls nobody.
    for (const auto& sprite : _cardsVector)
        sprite->setSellected(false);
    if (!hit || !_beginTouchCardIndex)
        return forgetTouch();
    // The release decides where the range ends, even when no move reached the view on the way there.
    _endTouchCardIndex = hit;
    if (hit == _beginTouchCardIndex)
        expandCards(*hit);
    // Stored before the callback, so that a listener can already ask for the cards of this touch.
    _currentEndTouchCardIndex = _endTouchCardIndex;
    for (const int index : span(*_beginTouchCardIndex, *_endTouchCardIndex))
        if (auto* sprite = getCardSpxByIndex(index))
            sprite->setShooted(!sprite->getShooted());
    if (_cardShootCallBack)
        _cardShootCallBack(false);
    forgetTouch();
}

void CardView::forgetTouch() {
    // The two _current positions are left alone, so the last touch's picks can still be read
    // afterwards.
    _beginTouchCardIndex.reset();
    _endTouchCardIndex.reset();
}

} // namespace veruvu::vaz
