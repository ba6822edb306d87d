#include "engine/qt/Renderer.h"

#include "engine/graphics/Image.h"
#include "engine/qt/Convert.h"
#include "engine/scene/Layer.h"

#include <QPainter>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <set>

namespace veruvu {

namespace {

constexpr qsizetype kCacheBudgetBytes = 16 << 20;
/// For pixels kept to be painted into again, or shown again soon: the picture below a dimming and a panel's.
constexpr qsizetype kPictureBudgetBytes = 24 << 20;
constexpr int kMostDamageRects = 32;
/// Painting a box of its own costs about as much as painting this many pixels more of a box joined.
constexpr qint64 kJoiningPixels = 4096;
/// How long pixels no picture uses are kept, in frames, and how many pictures' worth.
constexpr std::uint64_t kSpareFrames = 600;
constexpr std::size_t kMostSpares = 3;
/// The same for the pictures of groups no longer shown.
constexpr std::uint64_t kGroupFrames = 30;
constexpr std::ptrdiff_t kMostGroups = 3;
constexpr auto kPictureFormat = QImage::Format_ARGB32_Premultiplied;
/// Sprites needed for the frame go before those made ahead.
constexpr int kNow = 1;
constexpr int kLater = 0;

bool near(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

/// Neither scales nor turns: shows a drawable at the screen's own density.
bool plain(const Transform& t) {
    return near(t.a, 1) && near(t.d, 1) && near(t.b, 0) && near(t.c, 0);
}

void recolour(QImage& pixels, Color tint, bool greyed) {
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int grey = qGray(row[x]);
            const QRgb from = greyed ? qRgba(grey, grey, grey, qAlpha(row[x])) : row[x];
            row[x] = qRgba(qRed(from) * tint.r / 255, qGreen(from) * tint.g / 255, qBlue(from) * tint.b / 255,
                           qAlpha(from));
        }
    }
}

/// A scaled drawable is rasterised at one of a few sizes, so that an animation does not need one per frame.
double rasterScale(double scale, Size size) {
    constexpr double kSmallArea = 400 * 400;
    if (size.width * size.height > kSmallArea)
        return 1;
    return scale > 1.15 ? 2 : scale > 0.55 ? 1 : 0.5;
}

/// The pixels of a picture that is painted untinted at exactly its own pixel size, which are then their own
/// sprite: a large backdrop is not copied into one first.
const QImage* ownPixels(const DrawOp& op, double density) {
    const auto* picture = dynamic_cast<const Image*>(op.drawable.get());
    if (!picture || op.greyed || Color{op.tint.r, op.tint.g, op.tint.b} != kWhite)
        return nullptr;
    const QSize size = picture->pixels().size();
    return near(op.size.width * density, size.width()) && near(op.size.height * density, size.height())
               ? &picture->pixels()
               : nullptr;
}

/// Clear pixels for the sprite of `op` at `density`, with `margin` clear pixels all round and `stretch`
/// pixels of an even middle left out. They are made on the frame's thread, wherever they are painted: pixels
/// kept by the memory of a painting thread would be freed back to it, and it would keep them.
QImage spritePixels(const DrawOp& op, double density, int margin, int stretch) {
    const QSize inner(static_cast<int>(std::ceil(op.size.width * density)) - stretch,
                      static_cast<int>(std::ceil(op.size.height * density)));
    return {inner + QSize(2, 2) * margin, kPictureFormat};
}

/// Paints the sprite of `op` into `pixels`, which `spritePixels` gave.
void paintSprite(QImage& pixels, const DrawOp& op, double density, int margin, int stretch) {
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.translate(margin, margin);
        painter.scale(density, density);
        op.drawable->paint(painter, {op.size.width - stretch / density, op.size.height});
    }
    const Color tint{op.tint.r, op.tint.g, op.tint.b};
    if (op.greyed || tint != kWhite)
        recolour(pixels, tint, op.greyed);
}

/// Threads that paint sprites beside the one that paints frames, leaving a core for the rest of the app.
int paintingThreads() {
    constexpr int kMost = 3;
    return std::clamp(QThread::idealThreadCount() - 2, 1, kMost);
}

} // namespace

Renderer::Renderer() {
    _painters.setMaxThreadCount(paintingThreads());
}

Renderer::~Renderer() {
    // What has not started is not needed any more; the pool waits for the rest as it goes.
    _painters.clear();
}

std::vector<QRect> paintBoxes(std::vector<QRect> boxes) {
    std::erase_if(boxes, [](const QRect& box) { return box.isEmpty(); });
    const auto area = [](const QRect& box) { return static_cast<qint64>(box.width()) * box.height(); };
    // Two boxes that meet become the box around them where that paints less than their overlap twice. A
    // joined box may meet one that its parts did not, so the joining goes on until nothing changes.
    const auto worthJoining = [&](const QRect& a, const QRect& b) {
        const qint64 overlap = area(a & b);
        return overlap > 0 && area(a.united(b)) - (area(a) + area(b) - overlap) <= overlap;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (auto box = boxes.begin(); box != boxes.end(); ++box)
            for (auto other = box + 1; other != boxes.end();)
                if (box->contains(*other) || worthJoining(*box, *other)) {
                    *box = box->united(*other);
                    other = boxes.erase(other);
                    joined = true;
                } else {
                    ++other;
                }
    }
    return boxes;
}

void Renderer::repaint(QPainter& painter, const QRect& area, const QRect& stage) {
    // Before anything of this frame is painted over it.
    if (std::exchange(_ground.onScreen, false))
        groundFromScreen(painter, stage);
    const QRect inStage = area & stage;
    if (inStage != area)
        painter.fillRect(area, Qt::black);
    if (inStage.isEmpty())
        return;
    if (_ground.ops == 0)
        return paintAfresh(painter, inStage, _list.size());
    // The ground is opaque: within the stage it is copied over what was there, not blended on black.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(inStage.topLeft(), groundFor(stage), inStage.translated(-stage.topLeft()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintOps(painter, inStage, _ground.ops, _list.size());
}

std::size_t Renderer::groundOps() const {
    // A ground worth keeping has more below the dimming than a plain backdrop.
    constexpr std::size_t kFewestBelow = 2;
    const auto dimming = std::find_if(_list.rbegin(), _list.rend(), [&](const DrawOp& op) {
        return !op.drawable && !op.clip && op.tint.a >= kHidingAlpha && op.transform.b == 0 &&
               op.transform.c == 0 && coversScreen(op.transform(Rect::of(op.size)));
    });
    const auto ops = static_cast<std::size_t>(_list.rend() - dimming);
    return ops > kFewestBelow ? ops : 0;
}

void Renderer::groundFromScreen(const QPainter& painter, const QRect& stage) {
    // Only pixels that the renderer addresses as they lie in memory.
    const QPaintDevice* device = painter.device();
    if (device->devType() != QInternal::Image || !painter.deviceTransform().isIdentity())
        return;
    const auto& screen = *static_cast<const QImage*>(device);
    if (!screen.rect().contains(stage))
        return;
    groundPixelsFor(stage);
    QPainter ground(&_ground.pixels);
    ground.setCompositionMode(QPainter::CompositionMode_Source);
    ground.drawImage(QPoint(), screen, stage);
    ground.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The dimming over what was shown; what changed below it since is painted as a frame is.
    ground.translate(-stage.topLeft());
    paintOps(ground, stage, _ground.ops - 1, _ground.ops);
}

void Renderer::groundPixelsFor(const QRect& stage) {
    _ground.stage = stage;
    // The pixels of an earlier ground are painted over.
    if (_ground.pixels.size() != stage.size())
        _ground.pixels = QImage(stage.size(), kPictureFormat);
}

const QImage& Renderer::groundFor(const QRect& stage) {
    if (_ground.stage != stage) {
        groundPixelsFor(stage);
        _ground.stale = {stage};
    }
    if (!_ground.stale.empty()) {
        // Only where it changed, as a frame is painted: what moves below a dialog, such as the ticker, does
        // not paint the whole screen below again.
        QPainter painter(&_ground.pixels);
        painter.translate(-stage.topLeft());
        for (const QRect& area : paintBoxes(std::exchange(_ground.stale, {})))
            paintAfresh(painter, area & stage, _ground.ops);
    }
    return _ground.pixels;
}

std::vector<QRect> Renderer::update(DisplayList list, const Transform& view, const QRect& stage) {
    ++_frame;
    const DisplayList former = std::exchange(_list, std::move(list));
    const Transform formerView = std::exchange(_view, view);
    const QRect formerStage = std::exchange(_stage, stage);
    trimCache();

    // Each op's box on the device, once a frame: every box painted tests every op against it.
    const std::vector<QRect> formerBoxes = std::exchange(_boxes, {});
    _boxes.reserve(_list.size());
    for (const auto& op : _list)
        _boxes.push_back(deviceBox(op));

    std::vector<QRect> damage = changes(former, formerBoxes, _list.size());
    for (QRect& box : damage)
        box &= stage;
    damage = paintBoxes(std::move(damage));
    // The ground is painted again where the frame changed, and only when something below the dimming did.
    const std::size_t ground = groundOps();
    if (ground > 0)
        _ground.lastFrame = _frame;
    if (ground == 0 || ground != _ground.ops || view != formerView || stage != formerStage) {
        _ground = {.ops = ground, .pixels = std::move(_ground.pixels), .lastFrame = _ground.lastFrame};
        // A dimming that has just come over the last frame: what it shows below is all on the screen, but
        // for what changed since.
        if (ground > 0 && view == formerView && stage == formerStage) {
            _ground.onScreen = true;
            _ground.stale = changes(former, formerBoxes, ground - 1);
        }
    } else if (!std::equal(_list.begin(), _list.begin() + static_cast<std::ptrdiff_t>(ground), former.begin(),
                           former.begin() + static_cast<std::ptrdiff_t>(std::min(ground, former.size())))) {
        _ground.stale.insert(_ground.stale.end(), damage.begin(), damage.end());
    }
    makeSprites(damage);
    // Beside the painting threads, which the frame's own sprites have set going.
    makeAhead();
    return damage;
}

std::vector<QRect> Renderer::changes(const DisplayList& former, const std::vector<QRect>& formerBoxes,
                                     std::size_t end) const {
    // Walks both lists in step. Entries with no match a little further on have come, gone or changed.
    constexpr std::ptrdiff_t kLookAhead = 48;
    std::vector<QRect> damage;
    const auto spoilFormer = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        for (; from < to; ++from)
            addDamage(damage, formerBoxes[static_cast<std::size_t>(from)]);
    };
    std::ptrdiff_t old = 0;
    const auto formerSize = std::ssize(former);
    for (std::size_t at = 0; at < end; ++at) {
        const auto horizon = former.begin() + old + std::min(kLookAhead, formerSize - old);
        if (const auto match = std::find(former.begin() + old, horizon, _list[at]); match != horizon) {
            spoilFormer(old, match - former.begin());
            old = match - former.begin() + 1;
        } else {
            addDamage(damage, _boxes[at]);
        }
    }
    spoilFormer(old, formerSize);
    return damage;
}

void Renderer::addDamage(std::vector<QRect>& damage, const QRect& box) {
    if (box.isEmpty())
        return;
    // A new box joins the box that it grows least where that paints few pixels more than the two apart, as
    // the sparks of one loop do, and past a few boxes in any case; changes far apart, such as two loops in
    // opposite corners, do not make the whole screen between them be painted again.
    const auto area = [](const QRect& of) { return static_cast<qint64>(of.width()) * of.height(); };
    const auto growth = [&](const QRect& into) { return area(into.united(box)) - area(into); };
    const auto nearest = std::ranges::min_element(damage, {}, growth);
    if (nearest != damage.end() && (growth(*nearest) - area(box) <= kJoiningPixels ||
                                    std::ssize(damage) >= kMostDamageRects || nearest->intersects(box)))
        *nearest = nearest->united(box);
    else
        damage.push_back(box);
}

QRect Renderer::deviceBox(const DrawOp& op) const {
    constexpr double kRoundingMargin = 2;
    Rect box = op.transform(Rect::of(op.size).grown(op.drawable ? op.drawable->overhang() : 0));
    if (op.clip)
        box = box.intersected(*op.clip);
    return toQt(_view(box).grown(kRoundingMargin)).toAlignedRect();
}

void Renderer::paint(QPainter& painter, const QRect& area) {
    paintOps(painter, area, 0, _list.size());
}

void Renderer::paintAfresh(QPainter& painter, const QRect& area, std::size_t end) {
    const auto hiding = hidingOp(area, end);
    if (!hiding)
        painter.fillRect(area, Qt::black);
    paintOps(painter, area, hiding.value_or(0), end);
}

std::optional<std::size_t> Renderer::hidingOp(const QRect& area, std::size_t end) const {
    // Within an edge this wide a plain sprite, placed at the nearest whole pixel, may be partly clear.
    constexpr double kEdge = 2;
    for (std::size_t at = end; at-- > 0;) {
        const DrawOp& op = _list[at];
        if (!_boxes[at].contains(area) || op.tint.a != kWhite.a || !plain(op.transform) ||
            (op.drawable && !op.drawable->opaque()))
            continue;
        Rect box = op.transform(Rect::of(op.size));
        if (op.clip)
            box = box.intersected(*op.clip);
        if (box.empty())
            continue;
        const QRectF inner = toQt(_view(box).grown(-kEdge));
        if (inner.isValid() && inner.contains(QRectF(area)))
            return at;
    }
    return std::nullopt;
}

void Renderer::paintOps(QPainter& painter, const QRect& area, std::size_t first, std::size_t end) {
    for (std::size_t at = first; at < end;) {
        if (const std::size_t run = groupEnd(at, end); run != at && paintGroup(painter, area, at, run)) {
            at = run;
            continue;
        }
        const std::size_t index = at++;
        if (!_boxes[index].intersects(area))
            continue;
        const DrawOp& op = _list[index];
        painter.save();
        painter.setClipRect(op.clip ? area & toQt(_view(*op.clip)).toRect() : area, Qt::IntersectClip);
        paintOp(painter, op);
        painter.restore();
    }
}

std::size_t Renderer::groupEnd(std::size_t first, std::size_t end) const {
    constexpr std::size_t kFewestInGroup = 4;
    const Transform& shared = _list[first].transform;
    if (plain(shared))
        return first;
    const bool upright = near(shared.b, 0) && near(shared.c, 0);
    // A clip stays a box in the group's space only while nothing turns.
    const auto outside = [&](const DrawOp& op) {
        const Transform& t = op.transform;
        return !near(t.a, shared.a) || !near(t.b, shared.b) || !near(t.c, shared.c) || !near(t.d, shared.d) ||
               (op.clip && !upright);
    };
    std::size_t run = first;
    while (run < end && !outside(_list[run]))
        ++run;
    return run - first >= kFewestInGroup ? run : first;
}

bool Renderer::paintGroup(QPainter& painter, const QRect& area, std::size_t first, std::size_t end) {
    // Nothing of the group to paint here, as for most of a frame's boxes: no need to gather it.
    if (std::none_of(_boxes.begin() + static_cast<std::ptrdiff_t>(first),
                     _boxes.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](const QRect& box) { return box.intersects(area); }))
        return true;
    // Positions in the group's space are kept to a fine grid, so that the same run found again at another
    // scale compares equal.
    constexpr double kGrid = 1.0 / 64;
    constexpr double kMostPixels = 4e6;
    const auto onGrid = [&](double value) { return std::round(value / kGrid) * kGrid; };
    // The group's space: that of the first op, moved and scaled back upright.
    const Transform& toScreen = _list[first].transform;
    const double determinant = toScreen.a * toScreen.d - toScreen.b * toScreen.c;
    if (std::abs(determinant) < 1e-3)
        return false;
    const Transform fromScreen = toScreen.inverted();

    DisplayList ops;
    double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (std::size_t index = first; index < end; ++index) {
        const DrawOp& op = _list[index];
        const Vec2 at = fromScreen(Vec2{op.transform.tx, op.transform.ty});
        DrawOp inGroup = op;
        inGroup.transform = Transform::translation({onGrid(at.x), onGrid(at.y)});
        if (op.clip) {
            const Rect clip = fromScreen(*op.clip);
            inGroup.clip = Rect{onGrid(clip.x), onGrid(clip.y), onGrid(clip.width), onGrid(clip.height)};
        }
        Rect reach = inGroup.transform(Rect::of(op.size).grown(op.drawable ? op.drawable->overhang() : 0));
        if (inGroup.clip)
            reach = reach.intersected(*inGroup.clip);
        if (!reach.empty()) {
            left = std::min(left, reach.x);
            bottom = std::min(bottom, reach.y);
            right = std::max(right, reach.right());
            top = std::max(top, reach.top());
        }
        ops.push_back(std::move(inGroup));
    }
    if (left >= right || bottom >= top)
        return true;
    // Worth it where the frame paints the group whole, as while it swells or turns; a small change within
    // a group that stays scaled is painted on its own.
    const Rect box{std::floor(left), std::floor(bottom), std::ceil(right) - std::floor(left),
                   std::ceil(top) - std::floor(bottom)};
    const QRect onDevice = toQt(_view(toScreen(box))).toAlignedRect();
    const QRect painted = onDevice & area;
    if (painted.isEmpty())
        return true;
    // A group shown small is painted at fewer pixels, as a scaled sprite is.
    const double density = _view.a * rasterScale(std::sqrt(std::abs(determinant)), {});
    const QSize size(static_cast<int>(std::ceil(box.width * density)),
                     static_cast<int>(std::ceil(box.height * density)));
    if (2.0 * painted.width() * painted.height() <
            static_cast<double>(onDevice.width()) * onDevice.height() ||
        static_cast<double>(size.width()) * size.height() > kMostPixels)
        return false;

    // From the group's space to the picture's pixels, as the screen's view maps the screen.
    const Transform toPicture{density, 0, 0, -density, -box.x * density, box.top() * density};
    auto group = std::ranges::find_if(
        _groups, [&](const Group& kept) { return kept.density == density && kept.ops == ops; });
    if (group == _groups.end()) {
        // Side by side with those that other threads paint.
        for (const auto& op : startSpritesOf(ops, density, kNow))
            spriteFor(op, density);
        QImage pixels = pixelsFor(size);
        {
            QPainter picture(&pixels);
            picture.setRenderHint(QPainter::SmoothPixmapTransform);
            const Transform view = std::exchange(_view, toPicture);
            for (const auto& op : ops) {
                picture.save();
                if (op.clip)
                    picture.setClipRect(toQt(_view(*op.clip)).toRect());
                paintOp(picture, op);
                picture.restore();
            }
            _view = view;
        }
        if (density < _view.a)
            _ahead = startSpritesOf(ops, _view.a, kLater);
        _groups.push_back(
            {.ops = std::move(ops), .density = density, .pixels = std::move(pixels), .size = size});
        group = std::prev(_groups.end());
    }
    group->lastFrame = _frame;

    const Transform m = _view * toScreen * toPicture.inverted();
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty), true);
    painter.drawImage(QPointF(), group->pixels, QRectF(QPointF(), group->size));
    painter.restore();
    return true;
}

void Renderer::makeAhead() {
    // A share small enough that no frame of a pop-in takes long, large enough that the sprites of a panel
    // are mostly made by the time it is shown at its full size.
    constexpr auto kShare = std::chrono::milliseconds(3);
    const auto started = std::chrono::steady_clock::now();
    while (!_ahead.empty() && std::chrono::steady_clock::now() - started < kShare) {
        spriteFor(_ahead.back(), _view.a);
        _ahead.pop_back();
    }
}

QImage Renderer::pixelsFor(QSize size) {
    // The smallest spare that holds it; else new pixels with room to spare for the next, a little larger.
    constexpr int kRoundedTo = 64;
    const auto fits = [&](const Spare& spare) {
        return spare.pixels.width() >= size.width() && spare.pixels.height() >= size.height();
    };
    QImage pixels;
    if (const auto spare = std::ranges::min_element(_spares, {},
                                                    [&](const Spare& spare) {
                                                        return fits(spare)
                                                                   ? spare.pixels.sizeInBytes()
                                                                   : std::numeric_limits<qsizetype>::max();
                                                    });
        spare != _spares.end() && fits(*spare)) {
        pixels = std::move(spare->pixels);
        _spares.erase(spare);
    } else {
        const auto rounded = [](int extent) { return (extent + kRoundedTo - 1) / kRoundedTo * kRoundedTo; };
        pixels = QImage(rounded(size.width()), rounded(size.height()), kPictureFormat);
    }
    // A pixel more each way is cleared, for the smoothing at the picture's edges to blend with.
    {
        QPainter clear(&pixels);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(QRect(QPoint(), size + QSize(1, 1)), Qt::transparent);
    }
    return pixels;
}

void Renderer::paintOp(QPainter& painter, const DrawOp& op) {
    // From the drawable's own space, where y runs downwards, to the device.
    const Transform m = _view * op.transform * Transform{1, 0, 0, -1, 0, op.size.height};
    const QTransform toDevice(m.a, m.b, m.c, m.d, m.tx, m.ty);
    if (!op.drawable) {
        painter.setTransform(toDevice, true);
        return painter.fillRect(toQt(Rect::of(op.size)), toQt(op.tint));
    }

    painter.setOpacity(op.tint.a / 255.0);
    const double viewScale = _view.a;
    if (near(m.a, viewScale) && near(m.d, viewScale) && near(m.b, 0) && near(m.c, 0)) {
        if (const QImage* pixels = ownPixels(op, viewScale))
            return painter.drawImage(qRound(m.tx), qRound(m.ty), *pixels);
        const Sprite& sprite = spriteFor(op, viewScale);
        return drawSprite(painter, QPointF(qRound(m.tx) - sprite.margin, qRound(m.ty) - sprite.margin),
                          sprite);
    }
    const double density =
        viewScale * rasterScale(std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) / viewScale, op.size);
    const Sprite& sprite = spriteFor(op, density);
    // Only a sprite that is scaled or turned needs smoothing; with the hint on, the toolkit blends even a
    // plain copy the slow way, on all its threads.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform::fromScale(1 / density, 1 / density) * toDevice, true);
    drawSprite(painter, QPointF(-sprite.margin, -sprite.margin), sprite);
}

void Renderer::drawSprite(QPainter& painter, QPointF at, const Sprite& sprite) {
    if (sprite.stretch == 0)
        return painter.drawImage(at, sprite.pixels);
    const int height = sprite.pixels.height();
    const int rest = sprite.pixels.width() - sprite.split;
    painter.drawImage(at, sprite.pixels, QRectF(0, 0, sprite.split, height));
    // Where the painter neither scales nor turns, the stretch is of one column of one colour a row: the
    // toolkit's smoothing would blend it the slow way for nothing.
    const bool wasSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          painter.combinedTransform().type() > QTransform::TxTranslate);
    painter.drawImage(QRectF(at + QPointF(sprite.split, 0), QSizeF(sprite.stretch + 1, height)),
                      sprite.pixels, QRectF(sprite.split, 0, 1, height));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
    painter.drawImage(at + QPointF(sprite.split + sprite.stretch + 1, 0), sprite.pixels,
                      QRectF(sprite.split + 1, 0, rest - 1, height));
}

Renderer::Sprite& Renderer::spriteEntry(const DrawOp& op, double density) {
    const Color tint{op.tint.r, op.tint.g, op.tint.b};
    Sprite& sprite =
        _sprites[{op.drawable.get(), op.size.width, op.size.height, density, toQt(tint).rgb(), op.greyed}];
    sprite.lastFrame = _frame;
    if (!sprite.source.expired())
        return sprite;

    // One clear pixel all round keeps the edges smooth when the sprite is turned.
    sprite = {.source = op.drawable,
              .margin = static_cast<int>(std::ceil(op.drawable->overhang() * density)) + 1,
              .lastFrame = _frame};
    // A wide paint whose rows are even along the middle, as a panel's is, is rasterised with all but one
    // column of that middle left out, which is stretched back as it is painted: by a whole number of pixels,
    // so that what lies right of it is as in the full sprite. The columns to each side of it are even too,
    // for the smoothing of a scaled sprite to blend with.
    constexpr int kLeastStretch = 16;
    if (const auto even = op.drawable->evenMiddle(op.size)) {
        const int left = static_cast<int>(std::ceil(even->left * density)) + 1;
        const int right = static_cast<int>(std::ceil(even->right * density)) + 1;
        const int stretch = static_cast<int>(std::floor(op.size.width * density)) - left - right - 1;
        if (stretch >= kLeastStretch) {
            sprite.split = sprite.margin + left;
            sprite.stretch = stretch;
        }
    }
    return sprite;
}

const Renderer::Sprite& Renderer::spriteFor(const DrawOp& op, double density) {
    Sprite& sprite = spriteEntry(op, density);
    if (sprite.painting.valid())
        sprite.pixels = sprite.painting.get().pixels;
    else if (sprite.pixels.isNull()) {
        sprite.pixels = spritePixels(op, density, sprite.margin, sprite.stretch);
        paintSprite(sprite.pixels, op, density, sprite.margin, sprite.stretch);
    }
    return sprite;
}

void Renderer::startSprite(const DrawOp& op, double density, int priority) {
    Sprite& sprite = spriteEntry(op, density);
    if (!sprite.pixels.isNull() || sprite.painting.valid())
        return;
    // The drawable comes back with the pixels, so that a text, say, that nothing else holds by then goes on
    // this thread, with its layout. The pool takes only tasks that can be copied.
    auto task = std::make_shared<std::packaged_task<Painted()>>(
        [op = DrawOp(op), density, margin = sprite.margin, stretch = sprite.stretch,
         pixels = spritePixels(op, density, sprite.margin, sprite.stretch)]() mutable {
            paintSprite(pixels, op, density, margin, stretch);
            return Painted{.pixels = std::move(pixels), .drawable = std::move(op.drawable)};
        });
    sprite.painting = task->get_future();
    _painters.start([task] { (*task)(); }, priority);
}

void Renderer::makeSprites(const std::vector<QRect>& damage) {
    // Of the ops shown at the screen's density; a group's are made as it is gathered. Those below a ground
    // that is whole are not painted.
    const bool groundWhole = _ground.ops > 0 && _ground.stage == _stage && _ground.stale.empty();
    std::vector<std::size_t> here;
    for (std::size_t index = groundWhole ? _ground.ops : 0; index < _list.size(); ++index)
        if (_list[index].drawable &&
            std::ranges::any_of(damage, [&](const QRect& box) { return box.intersects(_boxes[index]); }) &&
            plain(_list[index].transform) && leftHere(_list[index], _view.a, kNow))
            here.push_back(index);
    for (const std::size_t index : here)
        spriteFor(_list[index], _view.a);
}

bool Renderer::leftHere(const DrawOp& op, double density, int priority) {
    if (!op.drawable || ownPixels(op, density))
        return false;
    if (!op.drawable->paintsOnAnyThread())
        return true;
    startSprite(op, density, priority);
    return false;
}

DisplayList Renderer::startSpritesOf(const DisplayList& ops, double density, int priority) {
    DisplayList rest;
    for (const auto& op : ops)
        if (leftHere(op, density, priority))
            rest.push_back(op);
    return rest;
}

void Renderer::trimCache() {
    // A group is kept a little while after it was last shown, as a panel that pops in is at frames where
    // nothing of it changes or where it is painted op by op: the latest few, and all shown in the last frame.
    std::ranges::stable_sort(_groups, std::greater{}, &Group::lastFrame);
    for (auto group = _groups.begin(); group != _groups.end();)
        if (group->lastFrame + 1 < _frame &&
            (group->lastFrame + kGroupFrames < _frame || group - _groups.begin() >= kMostGroups)) {
            _spares.push_back({.pixels = std::move(group->pixels), .lastFrame = _frame});
            group = _groups.erase(group);
        } else {
            ++group;
        }
    // The largest are kept, which the next pictures fit whatever their size, as the dialogs' panels do.
    std::ranges::sort(_spares, std::greater{}, [](const Spare& spare) { return spare.pixels.sizeInBytes(); });
    if (_spares.size() > kMostSpares)
        _spares.resize(kMostSpares);
    std::erase_if(_spares, [&](const Spare& spare) { return spare.lastFrame + kSpareFrames < _frame; });
    if (_ground.ops == 0 && _ground.lastFrame + kSpareFrames < _frame)
        _ground.pixels = {};
    // A sprite goes with its drawable, or once unused for long even within the budget: a text still at
    // hand, as one laid out lately is, would otherwise keep its pixels long after it was shown, and a line
    // shouted once through the horn is seldom shown again. One whose drawable the frame still shows stays,
    // though nothing has painted it lately, as below a dimming, for when it is painted again.
    // The frame's drawables are gathered only when a sprite is due to go, which is seldom.
    std::optional<std::set<const Drawable*>> shown;
    for (auto entry = _sprites.begin(); entry != _sprites.end();) {
        Sprite& sprite = entry->second;
        bool unusedForLong = !sprite.painting.valid() && sprite.lastFrame + kUnusedSpriteFrames < _frame;
        if (unusedForLong) {
            if (!shown) {
                shown.emplace();
                for (const auto& op : _list)
                    shown->insert(op.drawable.get());
            }
            if (shown->contains(entry->first.drawable)) {
                sprite.lastFrame = _frame;
                unusedForLong = false;
            }
        }
        if (sprite.source.expired() || unusedForLong)
            entry = _sprites.erase(entry);
        else
            ++entry;
    }

    // The budgets are meant for the design size; a larger window holds the same pictures in more pixels.
    const double scale = std::max(_view.a * _view.a, 1.0);
    trimSprites(static_cast<qsizetype>(kCacheBudgetBytes * scale));
    trimPictures(static_cast<qsizetype>(kPictureBudgetBytes * scale));
}

void Renderer::showScene(const Scene& scene) {
    if (std::exchange(_scene, &scene) == &scene)
        return;
    // The sprites stay, within their budget, as the next scene may show some of them again.
    _ground = {};
    _groups.clear();
    _spares.clear();
    _ahead.clear();
}

void Renderer::trimSprites(qsizetype budget) {
    qsizetype bytes = 0;
    for (auto& [key, sprite] : _sprites) {
        // Sprites painted on other threads are taken as they are done, for their pixels to be counted.
        if (sprite.painting.valid() &&
            sprite.painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            sprite.pixels = sprite.painting.get().pixels;
        bytes += sprite.pixels.sizeInBytes();
    }
    // Those still being painted hold no pixels yet, and are needed soon.
    const auto age = [](const auto& entry) {
        return entry.second.painting.valid() ? std::numeric_limits<std::uint64_t>::max()
                                             : entry.second.lastFrame;
    };
    while (bytes > budget) {
        const auto oldest = std::ranges::min_element(_sprites, {}, age);
        if (oldest == _sprites.end() || age(*oldest) + 1 >= _frame)
            break;
        bytes -= oldest->second.pixels.sizeInBytes();
        _sprites.erase(oldest);
    }
}

void Renderer::trimPictures(qsizetype budget) {
    // Dropped for the sprites, these would be faulted in afresh by the next dialog, page by page, which takes
    // longer than painting them: they have a budget of their own. The spares go first, then the ground's
    // pixels while no dimming shows them, then the groups not shown in the last frame, the oldest first.
    const auto unshown = [&](const Group& group) { return group.lastFrame + 1 < _frame; };
    const bool groundUnused = _ground.ops == 0;
    qsizetype bytes = groundUnused ? _ground.pixels.sizeInBytes() : 0;
    for (const auto& spare : _spares)
        bytes += spare.pixels.sizeInBytes();
    for (const auto& group : _groups)
        bytes += unshown(group) ? group.pixels.sizeInBytes() : 0;
    for (; bytes > budget && !_spares.empty(); _spares.pop_back())
        bytes -= _spares.back().pixels.sizeInBytes();
    if (bytes > budget && groundUnused) {
        bytes -= _ground.pixels.sizeInBytes();
        _ground.pixels = {};
    }
    for (; bytes > budget && !_groups.empty() && unshown(_groups.back()); _groups.pop_back())
        bytes -= _groups.back().pixels.sizeInBytes();
}

} // namespace veruvu
