#include "engine/qt/Renderer.h"

#include "engine/graphics/Image.h"
#include "engine/qt/Convert.h"
#include "engine/scene/Layer.h"

#include <QPainter>

namespace veruvu {

namespace {

constexpr qsizetype kCacheBudgetBytes = 24 << 20;
constexpr int kMostDamageRects = 12;

bool near(double a, double b) {
    return std::abs(a - b) < 1e-6;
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

} // namespace

void Renderer::repaint(QPainter& painter, const QRect& area, const QRect& stage) {
    painter.fillRect(area, Qt::black);
    if (_ground.ops == 0)
        return paint(painter, area & stage);
    const QRect inStage = area & stage;
    painter.drawImage(inStage.topLeft(), groundFor(stage), inStage.translated(-stage.topLeft()));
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

const QImage& Renderer::groundFor(const QRect& stage) {
    if (_ground.pixels.isNull() || _ground.stage != stage) {
        _ground.stage = stage;
        _ground.pixels = QImage(stage.size(), QImage::Format_ARGB32_Premultiplied);
        _ground.stale = stage;
    }
    if (!_ground.stale.isEmpty()) {
        // Only where it changed, as a frame is painted: what moves below a dialog, such as the ticker, does
        // not paint the whole screen below again.
        QPainter painter(&_ground.pixels);
        painter.translate(-stage.topLeft());
        for (const QRect& area : std::exchange(_ground.stale, {}) & stage) {
            painter.fillRect(area, Qt::black);
            paintOps(painter, area, 0, _ground.ops);
        }
    }
    return _ground.pixels;
}

QRegion Renderer::update(DisplayList list, const Transform& view) {
    ++_frame;
    const DisplayList former = std::exchange(_list, std::move(list));
    const Transform formerView = std::exchange(_view, view);
    trimCache();

    // Walks both lists in step. Entries with no match a little further on have come, gone or changed.
    constexpr std::ptrdiff_t kLookAhead = 48;
    std::vector<QRect> damage;
    const auto spoil = [&](const DrawOp& op) { addDamage(damage, deviceBox(op)); };
    auto old = former.begin();
    for (const auto& op : _list) {
        const auto horizon = old + std::min(kLookAhead, former.end() - old);
        if (const auto match = std::find(old, horizon, op); match != horizon) {
            std::for_each(old, match, spoil);
            old = match + 1;
        } else {
            spoil(op);
        }
    }
    std::for_each(old, former.end(), spoil);

    QRegion region;
    for (const QRect& box : damage)
        region += box;
    // The ground is painted again where the frame changed, and only when something below the dimming did.
    const std::size_t ground = groundOps();
    if (ground == 0 || ground != _ground.ops || view != formerView)
        _ground = {.ops = ground};
    else if (!std::equal(_list.begin(), _list.begin() + static_cast<std::ptrdiff_t>(ground), former.begin(),
                         former.begin() + static_cast<std::ptrdiff_t>(std::min(ground, former.size()))))
        _ground.stale += region;
    return region;
}

void Renderer::addDamage(std::vector<QRect>& damage, const QRect& box) {
    if (box.isEmpty())
        return;
    // Past a few boxes, each new one joins the box that it grows least, so that changes far apart, such as
    // two loops in opposite corners, do not make the whole screen between them be painted again.
    const auto growth = [&](const QRect& into) {
        const QRect joined = into.united(box);
        return static_cast<qint64>(joined.width()) * joined.height() -
               static_cast<qint64>(into.width()) * into.height();
    };
    const auto nearest = std::ranges::min_element(damage, {}, growth);
    if (nearest != damage.end() &&
        (nearest->contains(box) || std::ssize(damage) >= kMostDamageRects || nearest->intersects(box)))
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

void Renderer::paintOps(QPainter& painter, const QRect& area, std::size_t first, std::size_t end) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& op : std::ranges::subrange(_list.begin() + static_cast<std::ptrdiff_t>(first),
                                                _list.begin() + static_cast<std::ptrdiff_t>(end))) {
        if (!deviceBox(op).intersects(area))
            continue;
        painter.save();
        painter.setClipRect(op.clip ? area & toQt(_view(*op.clip)).toRect() : area, Qt::IntersectClip);
        paintOp(painter, op);
        painter.restore();
    }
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
        return painter.drawImage(qRound(m.tx) - sprite.margin, qRound(m.ty) - sprite.margin, sprite.pixels);
    }
    const double density =
        viewScale * rasterScale(std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) / viewScale, op.size);
    const Sprite& sprite = spriteFor(op, density);
    painter.setTransform(QTransform::fromScale(1 / density, 1 / density) * toDevice, true);
    painter.drawImage(-sprite.margin, -sprite.margin, sprite.pixels);
}

const Renderer::Sprite& Renderer::spriteFor(const DrawOp& op, double density) {
    const Color tint{op.tint.r, op.tint.g, op.tint.b};
    Sprite& sprite =
        _sprites[{op.drawable.get(), op.size.width, op.size.height, density, toQt(tint).rgb(), op.greyed}];
    sprite.lastFrame = _frame;
    if (!sprite.source.expired())
        return sprite;

    sprite.source = op.drawable;
    // One clear pixel all round keeps the edges smooth when the sprite is turned.
    sprite.margin = static_cast<int>(std::ceil(op.drawable->overhang() * density)) + 1;
    const QSize inner(static_cast<int>(std::ceil(op.size.width * density)),
                      static_cast<int>(std::ceil(op.size.height * density)));
    sprite.pixels = QImage(inner + QSize(2, 2) * sprite.margin, QImage::Format_ARGB32_Premultiplied);
    sprite.pixels.fill(Qt::transparent);
    {
        QPainter painter(&sprite.pixels);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.translate(sprite.margin, sprite.margin);
        painter.scale(density, density);
        op.drawable->paint(painter, op.size);
    }
    if (op.greyed || tint != kWhite)
        recolour(sprite.pixels, tint, op.greyed);
    return sprite;
}

void Renderer::trimCache() {
    std::erase_if(_sprites, [](const auto& entry) { return entry.second.source.expired(); });
    qsizetype bytes = 0;
    for (const auto& [key, sprite] : _sprites)
        bytes += sprite.pixels.sizeInBytes();
    // The budget is meant for the design size; a larger window holds the same sprites in more pixels.
    const auto budget = static_cast<qsizetype>(kCacheBudgetBytes * std::max(_view.a * _view.a, 1.0));
    while (bytes > budget) {
        const auto oldest =
            std::ranges::min_element(_sprites, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame + 1 >= _frame)
            break;
        bytes -= oldest->second.pixels.sizeInBytes();
        _sprites.erase(oldest);
    }
}

} // namespace veruvu
