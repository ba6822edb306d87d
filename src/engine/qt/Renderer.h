#pragma once

#include "engine/graphics/Drawable.h"

#include <QImage>
#include <QThreadPool>

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <vector>

namespace veruvu {

class Scene;

/// A few boxes to paint that cover all of `boxes`. A region of a dozen boxes that overlap is kept as hundreds
/// of thin bands, and each band would be painted with every op across it; here boxes that overlap are
/// joined into the box around them where that paints less than their overlap twice, and painted apart where
/// not: painting a box is painting the frame there, so painting it twice changes nothing.
std::vector<QRect> paintBoxes(std::vector<QRect> boxes);

/// Paints display lists. It compares each with the one before, so that only what changed is painted again,
/// and keeps what it has rasterised, within a budget. What other threads may rasterise, they do, side by
/// side, as the frame's own thread rasterises the rest.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// How many frames a sprite is kept while nothing paints it and the frames show its drawable no more:
    /// some minutes, so that a screen opened again soon finds its pixels at hand.
    static constexpr std::uint64_t kUnusedSpriteFrames = 18'000;

    /// Takes the next frame and tells where it differs within `stage`, in a few boxes (`paintBoxes`). `view`
    /// maps the screen to device pixels, where the stage lies.
    std::vector<QRect> update(DisplayList list, const Transform& view, const QRect& stage);
    /// Paints the part of the present frame that lies in `area`; the painter works in device pixels.
    void paint(QPainter& painter, const QRect& area);
    /// Paints `area` afresh: black where it lies outside the stage, the present frame within. What lies below
    /// a dimming that hides the screen, as behind a dialog, is kept as one picture while it stays the same.
    void repaint(QPainter& painter, const QRect& area, const QRect& stage);
    /// Tells which scene the next frame shows. Where it is another than the last, the pixels kept to paint
    /// the dialogs and panels of the one before again soon are let go.
    void showScene(const Scene& scene);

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

    /// A sprite's pixels as a painting thread gives them back, with the drawable it held meanwhile.
    struct Painted {
        QImage pixels;
        DrawablePtr drawable;
    };

    struct Sprite {
        /// A freed drawable's address may be used again; this tells the two apart.
        std::weak_ptr<const Drawable> source;
        QImage pixels;
        int margin = 0;
        /// A paint whose rows are even along the middle is kept narrow: the column of `pixels` at `split`
        /// stands for `stretch` more of its kind.
        int split = 0;
        int stretch = 0;
        std::uint64_t lastFrame = 0;
        /// The pixels while another thread paints them.
        std::future<Painted> painting;
    };

    /// The ground: the ops below the topmost dimming that hides the stage, and that dimming, painted once.
    struct Ground {
        std::size_t ops = 0;
        QRect stage;
        /// Kept for the next dimming a while after this one has gone, as are the groups' pictures.
        QImage pixels;
        std::uint64_t lastFrame = 0;
        /// Where something below the dimming changed since the picture was painted.
        std::vector<QRect> stale;
        /// The screen as last painted holds what lies below the dimming, but where `stale` says, so the
        /// picture may start from it.
        bool onScreen = false;
    };

    /// A run of ops that share one scale or turn, other than the screen's own, as a panel that pops in
    /// does: painted once at the screen's scale and shown scaled or turned as one, while the ops stay the
    /// same relative to one another.
    struct Group {
        /// The ops in the group's own space, where the first stands upright at the screen's scale.
        DisplayList ops;
        /// Device pixels a unit of that space: fewer for a group shown small.
        double density = 1;
        /// The picture lies at the top left of pixels that may be larger, taken from `_spares`.
        QImage pixels;
        QSize size;
        std::uint64_t lastFrame = 0;
    };

    /// Pixels that a picture no longer needs, for the next one to paint into: freshly allocated, every page
    /// of a screen-sized picture is faulted in by the system, which takes longer than painting it.
    struct Spare {
        QImage pixels;
        std::uint64_t lastFrame = 0;
    };

    QRect deviceBox(const DrawOp& op) const;
    /// The end of the run of ops from `first` on that can be painted as one group.
    std::size_t groupEnd(std::size_t first, std::size_t end) const;
    /// Paints the ops from `first` to `end`, which share one scale or turn, as one group; false when they
    /// are better painted one by one.
    bool paintGroup(QPainter& painter, const QRect& area, std::size_t first, std::size_t end);
    /// Where the first `end` ops of the present list differ from the former list, whose ops lay at
    /// `formerBoxes`.
    std::vector<QRect> changes(const DisplayList& former, const std::vector<QRect>& formerBoxes,
                               std::size_t end) const;
    /// Starts the ground from what the painter's device shows, if it can be read.
    void groundFromScreen(const QPainter& painter, const QRect& stage);
    /// Gives the ground pixels of the stage's size, keeping those it has where they are of that size.
    void groundPixelsFor(const QRect& stage);
    std::size_t groundOps() const;
    /// Paints the ops from `first` up to `end` that meet `area`.
    void paintOps(QPainter& painter, const QRect& area, std::size_t first, std::size_t end);
    /// Paints the first `end` ops where they meet `area`, from the topmost that hides all of the area below
    /// it, or from the first over black.
    void paintAfresh(QPainter& painter, const QRect& area, std::size_t end);
    /// The last of the first `end` ops that covers `area` whole with an opaque paint.
    std::optional<std::size_t> hidingOp(const QRect& area, std::size_t end) const;
    const QImage& groundFor(const QRect& stage);
    static void addDamage(std::vector<QRect>& damage, const QRect& box);
    void paintOp(QPainter& painter, const DrawOp& op);
    /// Draws the sprite with its top left corner at `at`, its middle stretched back to its width.
    static void drawSprite(QPainter& painter, QPointF at, const Sprite& sprite);
    /// The sprite of `op` at `density`, painted here unless another thread has it in hand.
    const Sprite& spriteFor(const DrawOp& op, double density);
    /// The entry of that sprite, made anew, without its pixels, where it has none yet.
    Sprite& spriteEntry(const DrawOp& op, double density);
    /// Starts the sprite of `op` at `density` on a painting thread, unless it is made or in hand already;
    /// those of higher `priority` are painted first.
    void startSprite(const DrawOp& op, double density, int priority);
    /// Makes the sprites that painting `damage` needs: on the painting threads where they may be.
    void makeSprites(const std::vector<QRect>& damage);
    /// Starts the sprite of `op`, shown upright at `density`, on a painting thread where it may be painted
    /// there: true where this thread must paint it itself, false where it needs nothing of this thread.
    bool leftHere(const DrawOp& op, double density, int priority);
    /// Starts the sprites of `ops`, each shown upright at `density`, that other threads may paint, and gives
    /// the ops whose sprites this thread must paint.
    DisplayList startSpritesOf(const DisplayList& ops, double density, int priority);
    /// Clear pixels of at least `size` for a group's picture: spare ones where they are large enough.
    QImage pixelsFor(QSize size);
    /// Makes a frame's share of the sprites in `_ahead`.
    void makeAhead();
    void trimCache();
    void trimSprites(qsizetype budget);
    void trimPictures(qsizetype budget);

    DisplayList _list;
    QRect _stage;
    /// Where each op of the list lies on the device.
    std::vector<QRect> _boxes;
    Ground _ground;
    Transform _view;
    std::map<Key, Sprite> _sprites;
    std::vector<Group> _groups;
    std::vector<Spare> _spares;
    /// The ops of a group shown at fewer pixels than the screen's, as a panel is while it pops in, whose
    /// sprites at the screen's density are made a few a frame before it grows to its full size: those that
    /// only this thread may paint, as the others are started on the painting threads at once.
    DisplayList _ahead;
    std::uint64_t _frame = 0;
    /// The scene of the last frame, only to tell another from it.
    const Scene* _scene = nullptr;
    /// Last, so that its threads are done before anything else here goes.
    QThreadPool _painters;
};

} // namespace veruvu
