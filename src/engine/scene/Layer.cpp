/*
 * Keeps a layer as large as the screen and tells whether its backdrop hides what lies below, which
 * the sight and drawing code ask.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace veruvu {

Layer::Layer(Color backdrop) : _backdrop(backdrop), _screenTaken(theDirector->screenSize()) {
    setAnchor({0, 0});
    setSize(_screenTaken);
}

Rect Layer::backdropBox() const {
    // The backdrop covers the screen even while the layer is moved aside, as for an on-screen keyboard.
    return bounds().grown(size().width);
}

void Layer::draw(Canvas& canvas) const {
    canvas.fill(backdropBox(), _backdrop);
}

bool Layer::covers(const Transform& toWorld, int opacity, int alpha) const {
    // Both sides are scaled by 255 to avoid rounding: for alpha 191, a backdrop of 200 passes at
    // opacity 255 (51000 against 48705) but fails at 240 (48000). Turned or skewed layers never
    // count.
    if (_backdrop.a * opacity < alpha * 255 || toWorld.b != 0 || toWorld.c != 0)
        return false;
    return coversScreen(toWorld(backdropBox()));
}

bool coversScreen(const Rect& box) {
    const Rect screen = Rect::of(theDirector->screenSize());
    return box.x <= screen.x && box.y <= screen.y && box.right() >= screen.right() &&
           box.top() >= screen.top();
}

void Layer::onScreenResized() {
    if (size() != _screenTaken)
        return;
    _screenTaken = theDirector->screenSize();
    setSize(_screenTaken);
}

} // namespace veruvu
