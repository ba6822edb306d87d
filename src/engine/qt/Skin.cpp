/*
 * Paints two resizable backgrounds: a stack of rounded shapes with shadow, fill and stroke, and a
 * picture stretched in nine parts. Both work out their geometry from the size given to paint and
 * change none of their members there, so they can report that they paint on any thread.
 */
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Image.h"
#include "engine/qt/Convert.h"

#include <QPainter>

namespace veruvu {

namespace {

// The clamp takes both extremes: a wide stroke can bring in a negative radius, and a box 40 by 10
// allows no more than 5.
void paintRounded(QPainter& painter, const QRectF& box, double radius) {
    radius = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    painter.drawRoundedRect(box, radius, radius);
}

// Strokes six ever wider rings that start at the left, right and bottom edges of the box and
// overlap, so the shade is darkest beside it. With a shadow of 12 they reach 2, 4 and so on to 12.
// The top edge stays put, so the shadow rises only half as far there.
void paintShadow(QPainter& painter, const QRectF& box, const Shape& shape) {
    constexpr int kRings = 6;
    constexpr int kRingAlpha = 13;
    for (int ring = 1; ring <= kRings; ++ring) {
        const double reach = shape.shadow * ring / kRings;
        painter.setPen(QPen(QColor(0, 0, 0, kRingAlpha), reach));
        paintRounded(painter, box.adjusted(-reach / 2, 0, reach / 2, reach / 2), shape.radius + reach / 2);
    }
}

class Skin final : public Drawable {
public:
    explicit Skin(std::vector<Shape> shapes) : _shapes(std::move(shapes)) {}

    void paint(QPainter& painter, Size size) const override {
        for (const auto& shape : _shapes) {
            const QRectF box =
                toQt(Rect::of(size))
                    .adjusted(shape.inset.left, shape.inset.top, -shape.inset.right, -shape.inset.bottom);
            if (box.isEmpty())
                continue;
            // The rings are outlines only; the brush left by the shape before would fill them.
            painter.setBrush(Qt::NoBrush);
            if (shape.shadow > 0)
                paintShadow(painter, box, shape);

            QGradient gradient = shape.radial ? QGradient(QRadialGradient(0.5, 0.5, 0.5))
                                              : QGradient(QLinearGradient(0, 0, 0, 1));
            gradient.setCoordinateMode(QGradient::ObjectMode);
            painter.setBrush(brushOf(shape.fill, gradient));
            painter.setPen(shape.strokeWidth > 0 ? QPen(toQt(shape.stroke), shape.strokeWidth)
                                                 : QPen(Qt::NoPen));
            // A pen straddles its path, so the path moves in by half the stroke: with a stroke of
            // 4 and a radius of 10 it gets a radius of 8, and the outer edge keeps 10.
            const double half = shape.strokeWidth / 2;
            paintRounded(painter, box.adjusted(half, half, -half, -half), shape.radius - half);
        }
    }

    // An inset takes up part of the shadow: 12 of shadow with a smallest inset of 8 leaves 4
    // outside.
    double overhang() const override {
        double reach = 0;
        for (const auto& shape : _shapes)
            reach = std::max(reach, shape.shadow - std::min({shape.inset.top, shape.inset.right,
                                                             shape.inset.bottom, shape.inset.left}));
        return reach;
    }

    std::optional<EvenMiddle> evenMiddle(Size size) const override {
        // The fills run downwards, so a row changes only across the corners, the strokes and the shadows.
        EvenMiddle ends;
        for (const auto& shape : _shapes) {
            if (shape.radial)
                return std::nullopt;
            const double width = size.width - shape.inset.left - shape.inset.right;
            const double height = size.height - shape.inset.top - shape.inset.bottom;
            // The radius is limited as in paintRounded: a shape 100 by 40 with radius 30, stroke 2
            // and shadow 6 has an edge of 20 + 2 + 6 = 28.
            const double edge = std::clamp(shape.radius, 0.0, std::max(0.0, std::min(width, height) / 2)) +
                                shape.strokeWidth + shape.shadow;
            ends.left = std::max(ends.left, shape.inset.left + edge);
            ends.right = std::max(ends.right, shape.inset.right + edge);
        }
        return ends;
    }

    bool paintsOnAnyThread() const override { return true; }

private:
    std::vector<Shape> _shapes;
};

class NineSlice final : public Drawable {
public:
    NineSlice(ImagePtr picture, Insets caps) : _picture(std::move(picture)), _caps(caps) {}

    void paint(QPainter& painter, Size size) const override {
        const Size natural = _picture->naturalSize();
        // Source cuts are in pixels of the picture, hence its density; target cuts are in the
        // painter's units.
        const auto fromX = cuts(natural.width, _caps.left, _caps.right, _picture->density());
        const auto fromY = cuts(natural.height, _caps.top, _caps.bottom, _picture->density());
        const auto toX = cuts(size.width, _caps.left, _caps.right, 1);
        const auto toY = cuts(size.height, _caps.top, _caps.bottom, 1);
        painter.setRenderHint(QPainter::Antialiasing, false); // else the seams show
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                painter.drawImage(
                    QRectF(QPointF(toX[column], toY[row]), QPointF(toX[column + 1], toY[row + 1])),
                    _picture->pixels(),
                    QRectF(QPointF(fromX[column], fromY[row]), QPointF(fromX[column + 1], fromY[row + 1])));
    }

    Size naturalSize() const override { return _picture->naturalSize(); }
    bool paintsOnAnyThread() const override { return true; }

private:
    // Gives the start, the two inner cuts and the end along one axis. Caps that do not fit shrink
    // in proportion: 20 and 20 in an extent of 30 become 15 each, with an empty middle.
    static std::array<double, 4> cuts(double extent, double first, double last, double density) {
        const double shrink = first + last > extent ? extent / (first + last) : 1;
        return {0, first * shrink * density, (extent - last * shrink) * density, extent * density};
    }

    ImagePtr _picture;
    Insets _caps;
};

} // namespace

DrawablePtr makeSkin(std::vector<Shape> shapes) {
    return std::make_shared<Skin>(std::move(shapes));
}

DrawablePtr makeNineSlice(ImagePtr picture, Insets caps) {
    return std::make_shared<NineSlice>(std::move(picture), caps);
}

} // namespace veruvu
