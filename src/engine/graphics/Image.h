#pragma once

#include "base/Files.h"
#include "engine/graphics/Drawable.h"

#include <string_view>

class QImage;

namespace veruvu {

class Image;
using ImagePtr = std::shared_ptr<const Image>;

/// Pixels, and how many of them make one design unit. Operations that fail give null.
class Image final : public Drawable {
public:
    /// A PNG may state its density in a "density" text entry; any other picture has density 1. A picture
    /// denser than `densest` is scaled down to it once, here, rather than each time it is painted.
    static ImagePtr decode(std::string_view bytes, std::optional<double> densest = {});
    /// The Base64 text of a picture file, bare or as a data URL.
    static ImagePtr fromBase64(std::string_view text);
    /// Paints a display list whose screen is `size`.
    static ImagePtr render(const DisplayList& list, Size size, double density = 1);

    Image(const QImage& pixels, double density);

    void paint(QPainter& painter, Size size) const override;
    Size naturalSize() const override;
    bool paintsOnAnyThread() const override { return true; }
    /// Whether the pixels have no alpha channel, as those of a picture saved with no clear pixel do when read
    /// back.
    bool opaque() const override;
    double density() const { return _density; }
    const QImage& pixels() const { return *_pixels; }
    /// The colour at a point in design units, origin bottom left.
    Color colorAt(Vec2 point) const;

    /// The picture with no more than `densest` pixels a design unit, scaled down once if it has more.
    ImagePtr atMost(double densest) const;
    /// A part of the picture; the box is in design units, measured from the top left.
    ImagePtr cut(const Rect& box) const;
    /// The picture stretched to the mask's size and cut to its shape.
    ImagePtr masked(const Image& mask) const;
    /// A tent blur whose radius is in design units. The result has density 1.
    ImagePtr blurred(int radius, int samples) const;

    std::string encodePng() const;
    /// Saves a JPEG for a name that ends in ".jpg" or ".jpeg" in either case, else a PNG.
    bool save(const Path& file) const;

private:
    std::shared_ptr<const QImage> _pixels;
    double _density;
};

/// A picture whose corners keep their size when it is stretched.
DrawablePtr makeNineSlice(ImagePtr picture, Insets caps);

} // namespace veruvu
