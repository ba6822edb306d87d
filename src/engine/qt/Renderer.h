#pragma once

#include "engine/graphics/Drawable.h"

#include <QImage>

#include <map>
#include <vector>

namespace veruvu {

/// A few boxes to paint that cover all of `boxes`. A region of a dozen boxes that overlap is kept as hundreds
/// of thin bands, and each band would be painted with every op across it; here boxes that overlap are
/// joined into the box around them where that paints less than their overlap twice, and painted apart where
/// not: painting a box is painting the frame there, so painting it twice changes nothing.
std::vector<QRect> paintBoxes(std::vector<QRect> boxes);

/// Paints display lists. It compares each with the one before, so that only what changed is painted again,
/// and keeps what it has rasterised, within a budget.
class Renderer {
public:
    /// Takes the next frame and tells where it differs, in a few boxes (`paintBoxes`). `view` maps the screen
    /// to device pixels.
    std::vector<QRect> update(DisplayList list, const Transform& view);
    /// Paints the part of the present frame that lies in `area`; the painter works in device pixels.
    void paint(QPainter& painter, const QRect& area);
    /// Paints `area` afresh: black where it lies outside the stage, the present frame within. What lies below
    /// a dimming that hides the screen, as behind a dialog, is kept as one picture while it stays the same.
    void repaint(QPainter& painter, const QRect& area, const QRect& stage);

private:
    struct Key {
        const Drawable* drawable;
        double width;
        double height;
        double density;
        QRgb tint;
        bool greyed;

        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr): misreads the default
    };

    struct Sprite {
        /// A freed drawable's address may be used again; this tells the two apart.
        std::weak_ptr<const Drawable> source;
        QImage pixels;
        int margin = 0;
        std::uint64_t lastFrame = 0;
    };

    /// The ground: the ops below the topmost dimming that hides the stage, and that dimming, painted once.
    struct Ground {
        std::size_t ops = 0;
        QRect stage;
        QImage pixels;
        /// Where something below the dimming changed since the picture was painted.
        std::vector<QRect> stale;
    };

    QRect deviceBox(const DrawOp& op) const;
    std::size_t groundOps() const;
    /// Paints the ops from `first` up to `end` that meet `area`.
    void paintOps(QPainter& painter, const QRect& area, std::size_t first, std::size_t end);
    const QImage& groundFor(const QRect& stage);
    static void addDamage(std::vector<QRect>& damage, const QRect& box);
    void paintOp(QPainter& painter, const DrawOp& op);
    const Sprite& spriteFor(const DrawOp& op, double density);
    void trimCache();

    DisplayList _list;
    /// Where each op of the list lies on the device.
    std::vector<QRect> _boxes;
    Ground _ground;
    Transform _view;
    std::map<Key, Sprite> _sprites;
    std::uint64_t _frame = 0;
};

} // namespace veruvu
