#include "engine/graphics/Image.h"

#include "engine/qt/Convert.h"
#include "engine/qt/Renderer.h"
#include "engine/storage/Codecs.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace veruvu {

namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr const char* kDensityKey = "density";
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

QSize pixelSize(Size size, double density) {
    return {qRound(size.width * density), qRound(size.height * density)};
}

bool allOpaque(const QImage& pixels) {
    if (!pixels.hasAlphaChannel())
        return true;
    const QImage argb = pixels.convertToFormat(kFormat);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (!std::all_of(row, row + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

std::string encode(const QImage& pixels, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    pixels.save(&buffer, format, quality);
    return buffer.data().toStdString();
}

/// One pass of a tent blur, along the rows or down the columns. The edge pixels are repeated.
QImage blurPass(const QImage& source, int radius, int step, bool downwards) {
    QImage result = source.copy();
    result.fill(0);
    QPainter painter(&result);
    double total = 0;
    for (int offset = step - radius; offset < radius; offset += step) {
        // Laying each tap over the earlier ones with its share of the weight so far gives their weighted
        // mean.
        const double weight = radius - std::abs(offset);
        total += weight;
        painter.setOpacity(weight / total);
        painter.drawImage(downwards ? QPoint(0, -offset) : QPoint(-offset, 0), source);
        if (total == weight) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            painter.drawImage(0, 0, source);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        }
    }
    return result;
}

/// The toolkit asks its image plugins about bytes of no named format before its own readers, and loads every
/// one of them to do so, on the first picture of all. The app's own pictures are PNG files.
QImage readPixels(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature))
        return QImage::fromData(toBytes(bytes));
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

Image::Image(const QImage& pixels, double density)
    : _pixels(std::make_shared<QImage>(
          pixels.convertToFormat(pixels.hasAlphaChannel() ? kFormat : QImage::Format_RGB32))),
      _density(density) {}

ImagePtr Image::decode(std::string_view bytes, std::optional<double> densest) {
    const QImage pixels = readPixels(bytes);
    if (pixels.isNull())
        return nullptr;
    auto image = std::make_shared<Image>(pixels, std::clamp(pixels.text(kDensityKey).toInt(), 1, 8));
    return densest ? image->atMost(*densest) : image;
}

ImagePtr Image::atMost(double densest) const {
    if (densest >= _density)
        return std::make_shared<Image>(*this);
    const QSize fewer = pixelSize(naturalSize(), densest).expandedTo({1, 1});
    // The density follows the rounded pixel size, so that the natural size stays as it was.
    return std::make_shared<Image>(_pixels->scaled(fewer, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                   fewer.height() * _density / _pixels->height());
}

ImagePtr Image::fromBase64(std::string_view text) {
    // Some servers send a data URL rather than the bare text.
    if (text.starts_with("data:") && text.find(',') != text.npos)
        text.remove_prefix(text.find(',') + 1);
    return decode(decodeBase64(text));
}

ImagePtr Image::render(const DisplayList& list, Size size, double density) {
    QImage pixels(pixelSize(size, density), kFormat);
    if (pixels.isNull())
        return nullptr;
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        Renderer renderer;
        renderer.update(list, {density, 0, 0, -density, 0, size.height * density}, pixels.rect());
        renderer.paint(painter, pixels.rect());
    }
    return std::make_shared<Image>(pixels, density);
}

void Image::paint(QPainter& painter, Size size) const {
    // Scaling beforehand averages all source pixels; the painter alone would sample only four.
    const QRect target = painter.transform().mapRect(toQt(Rect::of(size))).toRect();
    painter.resetTransform();
    painter.drawImage(target.topLeft(),
                      _pixels->scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool Image::opaque() const {
    return !_pixels->hasAlphaChannel();
}

Size Image::naturalSize() const {
    return {_pixels->width() / _density, _pixels->height() / _density};
}

Color Image::colorAt(Vec2 point) const {
    const QColor color = _pixels->pixelColor(static_cast<int>(point.x * _density),
                                             _pixels->height() - 1 - static_cast<int>(point.y * _density));
    return Color::rgb(color.rgb(), static_cast<std::uint8_t>(color.alpha()));
}

ImagePtr Image::cut(const Rect& box) const {
    return std::make_shared<Image>(
        _pixels->copy(box.x * _density, box.y * _density, box.width * _density, box.height * _density),
        _density);
}

ImagePtr Image::masked(const Image& mask) const {
    QImage pixels = _pixels->scaled(mask.pixels().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(kFormat);
    {
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask.pixels());
    }
    return std::make_shared<Image>(pixels, mask.density());
}

ImagePtr Image::blurred(int radius, int samples) const {
    QImage pixels =
        _pixels->scaled(pixelSize(naturalSize(), 1), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(kFormat);
    if (radius > 0 && samples > 1)
        for (const bool downwards : {false, true})
            pixels = blurPass(pixels, radius, std::max(radius / samples, 1), downwards);
    return std::make_shared<Image>(pixels, 1);
}

std::string Image::encodePng() const {
    constexpr int kQuickCompression = 80;
    // Saved without an alpha channel where no pixel is clear, a picture is read back as one that hides
    // whatever lies below it.
    QImage pixels = allOpaque(*_pixels) ? _pixels->convertToFormat(QImage::Format_RGB32) : *_pixels;
    pixels.setText(kDensityKey, QString::number(_density));
    return encode(pixels, "PNG", kQuickCompression);
}

bool Image::save(const Path& file) const {
    constexpr int kJpegQuality = 90;
    const auto extension = QString::fromStdString(file.extension().string()).toLower();
    const bool jpeg = extension == ".jpg" || extension == ".jpeg";
    const auto bytes = jpeg ? encode(*_pixels, "JPEG", kJpegQuality) : encodePng();
    return !bytes.empty() && saveFile(file, bytes);
}

} // namespace veruvu
