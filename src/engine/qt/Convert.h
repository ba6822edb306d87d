/*
 * Converts the engine's text, bytes, colours, rectangles and gradients to their Qt counterparts.
 */
#pragma once

#include "engine/graphics/Color.h"
#include "engine/graphics/Geometry.h"

#include <QBrush>
#include <QColor>
#include <QString>

#include <string>

namespace veruvu {

inline QString toQt(std::string_view text) {
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray toBytes(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

inline QColor toQt(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Spreads the colours evenly over a gradient of any geometry.
inline QBrush brushOf(const Gradient& colors, QGradient gradient) {
    // One colour makes a plain brush; the division below needs at least two.
    if (colors.size() < 2)
        return colors.empty() ? QBrush() : QBrush(toQt(colors.front()));
    // Three colours land at 0, 0.5 and 1.
    for (std::size_t at = 0; at < colors.size(); ++at)
        gradient.setColorAt(static_cast<double>(at) / static_cast<double>(colors.size() - 1),
                            toQt(colors[at]));
    return gradient;
}

} // namespace veruvu
