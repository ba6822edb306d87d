#pragma once

#include "engine/graphics/Image.h"
#include "engine/widget/Widget.h"

namespace veruvu {

/// Shows a picture file or a frame of a sprite sheet.
class ImageView : public Widget {
public:
    enum class Sizing {
        /// The widget takes the size of its picture.
        Natural,
        /// The picture keeps its proportions, as large as fits in the widget's box.
        Fit,
        /// The picture keeps its proportions and covers the box; what sticks out is cut off.
        Cover,
        Stretch,
    };

    ImageView() = default;
    explicit ImageView(std::string_view path) { loadTexture(path); }
    explicit ImageView(ImagePtr image) { setImage(std::move(image)); }

    /// A missing picture is logged as an error and leaves the present one.
    void loadTexture(std::string_view path);
    /// For a picture that may be absent; tells whether it is there.
    bool tryLoadTexture(std::string_view path);
    void setImage(ImagePtr image);
    const ImagePtr& image() const { return _image; }
    /// Empty for a picture that came from no file.
    const std::string& texturePath() const { return _path; }

    void setSizing(Sizing sizing);
    /// Stretches the picture so that its corners keep their size.
    void setNineSlice(Insets caps);
    void setGreyed(bool greyed) { _greyed = greyed; }

protected:
    void draw(Canvas& canvas) const override;
    NodePtr copy() const override { return std::make_shared<ImageView>(*this); }

private:
    void refresh();

    ImagePtr _image;
    DrawablePtr _shown;
    std::string _path;
    Sizing _sizing = Sizing::Natural;
    std::optional<Insets> _caps;
    bool _greyed = false;
};

} // namespace veruvu
