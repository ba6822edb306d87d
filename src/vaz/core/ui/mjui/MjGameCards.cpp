/*
 * Keeps a row of tiles and turns touches and mouse moves into one selection, held in
 * _sellectedIndex as a 1-based position while _cards counts from 0. Adding a tile, or removing one
 * by index, ends in updateCardsView, which works out each place afresh from the stored state.
 * Taps, hovering and releases meet in sellectCard, which raises or lowers tiles and calls the
 * callbacks. A drag sets the selection itself and leaves the outcome to sellectCard.
 */
#include "vaz/core/ui/mjui/MjGameCards.h"

#include "vaz/core/ui/poker/CardFan.h"

namespace veruvu::vaz {

using namespace MjCardDef;

std::shared_ptr<MjGameCards> MjGameCards::createWithData(std::string_view configFile, Dir side, Face face,
                                                         Stand posture, bool ownHand) {
    auto config = std::make_shared<MjResConfig>();
    config->loadConfig(configFile);
    return make<MjGameCards>(std::move(config), side, face, posture, ownHand);
}

MjGameCards::MjGameCards(std::shared_ptr<const MjResConfig> config, Dir side, Face face, Stand posture,
                         bool ownHand)
    : _config(std::move(config)), _side(side), _face(face), _posture(posture), _ownHand(ownHand) {
    setAnchor({0, 0});
}

void MjGameCards::setCards(const std::vector<MjCode>& codes) {
    cleanCards();
    for (const MjCode code : codes)
        addOneCard(code, _face, _posture, false);
}

void MjGameCards::addOneCard(MjCode code, Face face, Stand posture, bool isNew) {
    auto tile = make<MjSprite>(_config, code, _side, posture, _ownHand);
    tile->setFace(face);
    addChild(tile);
    _cards.push_back(std::move(tile));
    // The tile is already in the list, so the count is its 1-based position: the fourteenth tile
    // gets 14. Only one position is kept, so an earlier new tile closes up at the next layout.
    if (isNew)
        _newCardIndex = getCardsCnt();
    updateCardsView(false);
}

void MjGameCards::removeCardByIndex(int index) {
    if (!getCardSpxByIndex(index))
        return;
    _cards[index - 1]->removeFromParent();
    _cards.erase(_cards.begin() + (index - 1));
    // Tiles behind the removed one move down a position, so stored positions could mean other
    // tiles. The layout below lowers a raised tile, and no callback reports the lost selection.
    _sellectedIndex.reset();
    _beginIndex.reset();
    _newCardIndex.reset();
    updateCardsView(false);
}

void MjGameCards::removeLastCard() {
    // On an empty row the count is 0, which is no position, so nothing happens.
    removeCardByIndex(getCardsCnt());
}

void MjGameCards::cleanCards() {
    for (const auto& tile : std::exchange(_cards, {}))
        tile->removeFromParent();
    dropDragCopy();
    _sellectedIndex.reset();
    _beginIndex.reset();
    _newCardIndex.reset();
}

MjSprite* MjGameCards::getCardSpxByIndex(int index) const {
    return index >= 1 && index <= getCardsCnt() ? _cards[index - 1].get() : nullptr;
}

std::size_t MjGameCards::getCards(std::vector<MjSprite*>& list) const {
    for (const auto& tile : _cards)
        list.push_back(tile.get());
    return list.size();
}

double MjGameCards::getCardsWidth() const {
    // The first tile stands for all of them, and the extra gap before a new tile is not counted.
    return _cards.empty() ? 0 : tileRowWidth(getCardsCnt(), _cards.front()->getPhysicalSize().width, _row);
}

void MjGameCards::updateCardsView(bool animate) {
    for (int index = 0; index < getCardsCnt(); ++index) {
        auto& tile = *_cards[index];
        auto spot = tileRowSpot(_side, index, tile.getPhysicalSize(), tile.size(), _row);
        if (_newCardIndex == index + 1)
            spot.centre = spot.centre + alongRow(_side, _newCardSpace);
        // The raise goes up the screen for whatever side, and is added here so that a new layout
        // does not flatten the selected tile.
        if (_sellectedIndex == index + 1)
            spot.centre.y += _shootAttribule;
        tile.setZOrder(spot.zOrder);
        if (animate)
            tile.setDestPosition(spot.centre);
        else
            tile.setPosition(spot.centre);
    }
}

void MjGameCards::raise(int index, bool up) {
    if (auto* tile = getCardSpxByIndex(index))
        tile->setPosition(tile->position() + Vec2{0, up ? _shootAttribule : -_shootAttribule});
}

// The index is taken by value because callers pass _sellectedIndex itself, which is reset before
// the confirm callback gets the position.
void MjGameCards::sellectCard(std::optional<int> index) {
    if (index && (!getCardSpxByIndex(*index) || !getCardSpxByIndex(*index)->getCanSellect()))
        index.reset();
    // Clearing an empty selection stays silent; otherwise each touch on an empty spot would call
    // the select callback with INVALIDINDEX.
    if (!_sellectedIndex && !index)
        return;
    if (index && index == _sellectedIndex) {
        raise(*index, false);
        // The selection is gone before the callback runs, so a callback that removes the tile
        // finds no stale position.
        _sellectedIndex.reset();
        _beginIndex.reset();
        if (_onConfirm)
            _onConfirm(*index);
        return;
    }
    if (_sellectedIndex)
        raise(*_sellectedIndex, false);
    if (index)
        raise(*index, true);
    _sellectedIndex = index;
    if (_onSellect)
        _onSellect(index.value_or(INVALIDINDEX));
}

std::optional<int> MjGameCards::tileAt(Vec2 screenPoint) const {
    std::vector<CardTarget> targets;
    for (int index = 0; index < getCardsCnt(); ++index) {
        const auto& tile = *_cards[index];
        // A box 100 high raised by 50 spans 50 to 150 and is tested as 0 to 150, so a pointer at
        // its foot does not drop the tile and pick it up again in turn.
        Rect box = tile.boundingBox();
        // A raised tile still answers where it stood.
        if (_sellectedIndex == index + 1)
            box = {box.x, box.y - _shootAttribule, box.width, box.height + _shootAttribule};
        targets.push_back({box, tile.isVisible() && tile.getCanSellect()});
    }
    const auto hit = hitCard(targets, convertToNode(screenPoint));
    return hit ? std::optional(*hit + 1) : std::nullopt;
}

void MjGameCards::onMouseMoved(Vec2 point) {
    // Passing on the selected tile again would confirm it, so moves within one tile stop here. Off
    // the tiles the answer is none, which clears the selection.
    if (const auto tile = tileAt(point); tile != _sellectedIndex)
        sellectCard(tile);
}

void MjGameCards::onMouseReleased(Vec2) {
    if (_sellectedIndex)
        sellectCard(_sellectedIndex);
}

TouchClaim MjGameCards::onTouchBegan(const Touch& touch) {
    dropDragCopy();
    // The tile is only remembered, since the touch may still become a drag; a tap is settled at
    // its end.
    _beginIndex = tileAt(touch.location);
    return TouchClaim::Swallow;
}

void MjGameCards::onTouchMoved(const Touch& touch) {
    const Vec2 point = convertToNode(touch.location);
    // Once the copy exists it just follows the finger, however low that goes.
    if (_dragCopy)
        return _dragCopy->setPosition(point);
    if (!_beginIndex || point.y <= _heightForJudge)
        return;
    if (_sellectedIndex && _sellectedIndex != _beginIndex)
        raise(*_sellectedIndex, false);
    if (_sellectedIndex != _beginIndex)
        raise(*_beginIndex, true);
    // Set directly, because sellectCard would confirm a tile that is already selected. The select
    // callback is not called for this change.
    _sellectedIndex = _beginIndex;
    _dragCopy = getCardSpxByIndex(*_beginIndex)->cloneCard();
    _dragCopy->setPosition(point);
    addChild(_dragCopy, kDragZOrder);
}

// With the default heights, a tile picked up at 71 and let go at 60 is confirmed, while one let go
// at 40 is cleared.
void MjGameCards::onTouchEnded(const Touch& touch) {
    const Vec2 point = convertToNode(touch.location);
    if (!_dragCopy)
        return sellectCard(tileAt(touch.location));
    dropDragCopy();
    // Confirming is selecting the selected tile again; clearing is selecting none.
    sellectCard(point.y > _heightForSellect ? _sellectedIndex : std::nullopt);
}

void MjGameCards::onTouchCancelled(const Touch&) {
    dropDragCopy();
    sellectCard(std::nullopt);
}

void MjGameCards::dropDragCopy() {
    if (_dragCopy)
        std::exchange(_dragCopy, nullptr)->removeFromParent();
}

void MjGameCards::setHorizontalSpace(double space) {
    _row.horizontalSpace = space;
    updateCardsView(false);
}

void MjGameCards::setVerticalSpace(double space) {
    _row.verticalSpace = space;
    updateCardsView(false);
}

void MjGameCards::setOneLineMaxCnt(int count) {
    // A count below 1 is laid out as one tile per line.
    _row.perLine = count;
    updateCardsView(false);
}

void MjGameCards::setFace(Face face) {
    _face = face;
    for (const auto& tile : _cards)
        tile->setFace(face);
    updateCardsView(false);
}

void MjGameCards::setDir(Dir side) {
    _side = side;
    for (const auto& tile : _cards)
        tile->setDir(side);
    updateCardsView(false);
}

void MjGameCards::setStand(Stand posture) {
    _posture = posture;
    for (const auto& tile : _cards)
        tile->setStand(posture);
    updateCardsView(false);
}

} // namespace veruvu::vaz
