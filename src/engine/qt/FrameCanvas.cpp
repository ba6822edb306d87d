/*
 * Paints the director's running scene into a picture held in memory. The pixels and the renderer
 * stay between calls, because a paint touches only the boxes that the renderer reports as changed.
 */
#include "engine/graphics/FrameCanvas.h"

#include "engine/qt/Convert.h"
#include "engine/qt/Renderer.h"
#include "engine/scene/Director.h"

#include <QPainter>

namespace veruvu {

struct FrameCanvas::Parts {
    double density = 1;
    QImage pixels;
    Renderer renderer;
};

FrameCanvas::FrameCanvas(double density) : _parts(std::make_unique<Parts>()) {
    _parts->density = density;
}

FrameCanvas::~FrameCanvas() = default;

std::int64_t FrameCanvas::paint() {
    const double density = _parts->density;
    const Size screen = theDirector->screenSize();
    const QSize size(static_cast<int>(std::ceil(screen.width * density)),
                     static_cast<int>(std::ceil(screen.height * density)));
    // Scene y runs upwards, picture rows downwards: at density 2 and a screen height of 100, y =
    // 100 lands on row 0.
    const Transform view{density, 0, 0, -density, 0, screen.height * density};
    const QRect stage({}, size);
    _parts->renderer.showScene(theDirector->runningScene());
    std::vector<QRect> damage = _parts->renderer.update(theDirector->drawOrder().displayList(), view, stage);
    // New pixels have undefined content, so the whole stage is painted whatever changed. The first
    // call comes here too.
    if (_parts->pixels.size() != size) {
        _parts->pixels = QImage(size, QImage::Format_ARGB32_Premultiplied);
        damage = {stage};
    }

    QPainter painter(&_parts->pixels);
    std::int64_t painted = 0;
    for (const QRect& area : damage) {
        _parts->renderer.repaint(painter, area, stage);
        painted += static_cast<std::int64_t>(area.width()) * area.height();
    }
    return painted;
}

ImagePtr FrameCanvas::picture() const {
    return std::make_shared<Image>(_parts->pixels, _parts->density);
}

} // namespace veruvu
