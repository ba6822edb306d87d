/*
 * Draws a tile as a background picture with a child view for the engraving. The setters change one
 * property and call refresh, which derives both pictures and the face's place, turn and scale from
 * the stored state.
 */
#include "vaz/core/ui/mjui/MjSprite.h"

namespace veruvu::vaz {

using namespace MjCardDef;

namespace {

/// Clockwise degrees of the engraving, by side; a tile lying across turns a quarter more.
double faceRotation(Dir side, Stand posture) {
    constexpr double kQuarter = -90;
    // LEFT gives -270, and lying across makes it -360, which is upright again.
    const double bySide = side == RIGHT  ? kQuarter
                          : side == TOP  ? 2 * kQuarter
                          : side == LEFT ? 3 * kQuarter
                                         : 0;
    return bySide + (posture == FALL_HOR ? kQuarter : 0);
}

} // namespace

MjSprite::MjSprite(std::shared_ptr<const MjResConfig> config, MjCode code, Dir side, Stand posture,
                   bool ownHand)
    : _config(std::move(config)), _code(code), _side(side), _posture(posture), _ownHand(ownHand) {}

void MjSprite::onCreate() {
    setAnchor({0.5, 0.5});
    // Must come before refresh, which uses the face view without a check.
    _faceSprite = &add<ImageView>();
    _faceSprite->setAnchor({0.5, 0.5});
    refresh();
}

void MjSprite::refresh() {
    loadTexture(_config->getBgFrameName(_side, _face, _posture, _ownHand));
    // getCardFrameName throws for the codes of no tile, so the face picture is loaded only when it
    // shows.
    const bool shown = !MjCard::isNoTile(_code) && _face != BACK;
    _faceSprite->setVisible(shown);
    if (shown)
        _faceSprite->loadTexture(_config->getCardFrameName(_code));
    _faceSprite->setRotation(faceRotation(_side, _posture));
    _faceSprite->setScale(_ownHand ? 1 : _config->getCardScaleToFit());

    Size physical = getPhysicalSize();
    // Physical width runs along the row, which is vertical on these sides, so the two are swapped
    // to match the screen.
    if (_side == LEFT || _side == RIGHT)
        physical = {physical.height, physical.width};
    const Size sprite = size();
    // The face is centred on the upper part, leaving the thickness below: a sprite 100 high with a
    // physical height of 80 puts it at 60. A standing tile at the bottom measures from its lower
    // left corner instead.
    _faceSprite->setPosition(_side == BOTTOM && _posture == STAND_VER
                                 ? physical.centre()
                                 : Vec2{sprite.width / 2, sprite.height - physical.height / 2});
}

void MjSprite::setCard(MjCode code) {
    if (std::exchange(_code, code) != code)
        refresh();
}

void MjSprite::setStand(Stand posture) {
    if (std::exchange(_posture, posture) != posture)
        refresh();
}

void MjSprite::setFace(Face face) {
    if (std::exchange(_face, face) != face)
        refresh();
}

void MjSprite::setDir(Dir side) {
    if (std::exchange(_side, side) != side)
        refresh();
}

void MjSprite::setCardColor(Color color) {
    setColor(color);
    _faceSprite->setColor(color);
}

void MjSprite::setDestPosition(Vec2 point) {
    _destPosition = point;
    // A glide still under way would pull towards the old point.
    stopActionByTag(kMoveTag);
    runAction(act::moveTo(kMoveSeconds, point), kMoveTag);
}

std::shared_ptr<MjSprite> MjSprite::cloneCard() const {
    auto twin = make<MjSprite>(_config, _code, _side, _posture, _ownHand);
    // The constructor takes no face, so it is set afterwards. Tint and the choice flag are not
    // carried over.
    twin->setFace(_face);
    twin->setPosition(position());
    twin->_destPosition = _destPosition;
    return twin;
}

} // namespace veruvu::vaz
