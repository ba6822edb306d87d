#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace veruvu {

Layer::Layer(Color backdrop) : _backdrop(backdrop) {
    setAnchor({0, 0});
    setSize(theDirector->screenSize());
}

void Layer::draw(Canvas& canvas) const {
    // The backdrop covers the screen even while the layer is moved aside, as for an on-screen keyboard.
    canvas.fill(bounds().grown(size().width), _backdrop);
}

void Layer::onScreenResized() {
    setSize(theDirector->screenSize());
}

} // namespace veruvu
