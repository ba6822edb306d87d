/*
 * Draws one card from a sheet frame and keeps its resting point apart from where it stands, so
 * that raising, lowering and layout build on the point it is heading for. The raise height and the
 * choice to animate come from the parent view.
 */
#include "vaz/core/ui/poker/CardSprite.h"

#include "base/Log.h"
#include "engine/graphics/Textures.h"
#include "vaz/core/ui/poker/CardView.h"

namespace veruvu::vaz {

std::string cardFrameName(std::string_view imageFilePrefix, CardCode card) {
    return fmt::format("{}/card_{:02x}.png", imageFilePrefix, CardDef::showsBack(card) ? 0 : card);
}

CardSprite::CardSprite(std::string imageFilePrefix, CardCode card, int index)
    : _card(card), _imageFilePrefix(std::move(imageFilePrefix)), _index(index) {}

void CardSprite::onCreate() {
    setAnchor({0.5, 0.5});
    if (const auto back = theTextures->find(cardFrameName(_imageFilePrefix, CardDef::CARD_NULL)))
        _cardSize = back->naturalSize();
    // Taking the code out first keeps setCard from treating it as already shown.
    const CardCode card = std::exchange(_card, CardDef::CARD_INVALID);
    setCard(card);
    if (_cardSize.empty())
        _cardSize = size();
}

void CardSprite::setCard(CardCode card) {
    if (card == _card && image())
        return;
    _card = card;
    const auto frame = cardFrameName(_imageFilePrefix, card);
    if (!tryLoadTexture(frame))
        logError("the card sheet has no frame {}", frame);
}

const CardView* CardSprite::view() const {
    // Null without a parent, or under a parent of another type; the card then raises by 0, without
    // animation.
    return dynamic_cast<const CardView*>(parent());
}

void CardSprite::setShooted(bool shooted) {
    // Raising is a relative move, so a repeated call would add the height twice.
    if (shooted == _isShooted)
        return;
    _isShooted = shooted;
    const CardView* owner = view();
    const double altitude = owner ? owner->getShootAltitude() : 0;
    setDestPosition(_destPosition + Vec2{0, shooted ? altitude : -altitude},
                    owner && owner->isMoveAnimationEnabled());
}

void CardSprite::setCardColor(Color color) {
    _cardColor = color;
    setColor(color);
}

void CardSprite::setSellected(bool sellected) {
    setColor(sellected ? kSellectedTint : _cardColor);
}

void CardSprite::setDestPosition(Vec2 point, bool animate) {
    _destPosition = point;
    // A move still running would go on pulling the card to its old point.
    stopActionByTag(kMoveTag);
    if (animate)
        runAction(act::moveTo(kMoveSeconds, point), kMoveTag);
    else
        setPosition(point);
}

void CardSprite::setDestPositionOffsetest(double dx, double dy) {
    // Changes only the record; the card itself stays put until a later move.
    _destPosition = _destPosition + Vec2{dx, dy};
}

} // namespace veruvu::vaz
