/*
 * Draws one picture inside a widget's box, stretched or in proportion. The setters that affect the
 * layout end in refresh, which picks what is drawn, a nine-slice or the plain image, and sizes the
 * widget under Natural. Drawing then only has to place the result.
 */
#include "engine/widget/ImageView.h"

#include "engine/graphics/Textures.h"

namespace veruvu {

void ImageView::loadTexture(std::string_view path) {
    if (!tryLoadTexture(path))
        theTextures->get(path); // logs the miss
}

bool ImageView::tryLoadTexture(std::string_view path) {
    // Looked up before any field changes, so a miss keeps the old picture and path.
    auto image = theTextures->find(path);
    if (!image)
        return false;
    _image = std::move(image);
    _path = path;
    refresh();
    return true;
}

void ImageView::setImage(ImagePtr image) {
    _image = std::move(image);
    _path.clear();
    refresh();
}

void ImageView::setSizing(Sizing sizing) {
    _sizing = sizing;
    refresh();
}

void ImageView::setNineSlice(Insets caps) {
    _caps = caps;
    setSizing(Sizing::Stretch);
}

void ImageView::refresh() {
    _shown = _image && _caps ? makeNineSlice(_image, *_caps) : _image;
    if (_image && _sizing == Sizing::Natural)
        setSize(_image->naturalSize());
}

void ImageView::draw(Canvas& canvas) const {
    Widget::draw(canvas);
    if (!_image)
        return;
    if (_sizing == Sizing::Natural || _sizing == Sizing::Stretch)
        return canvas.draw(_shown, bounds(), kWhite, _greyed);

    const Size natural = _image->naturalSize();
    // A 200 by 50 picture in a 100 by 100 box gives 0.5 and 2: Fit draws it 100 by 25, Cover 400
    // by 100, with 150 cut off on either side.
    const auto [fit, cover] = std::minmax({size().width / natural.width, size().height / natural.height});
    const double factor = _sizing == Sizing::Fit ? fit : cover;
    const Size shown{natural.width * factor, natural.height * factor};
    const Vec2 corner = size().centre() - shown.centre();
    (_sizing == Sizing::Fit ? canvas : canvas.clipped(bounds()))
        .draw(_shown, {corner.x, corner.y, shown.width, shown.height}, kWhite, _greyed);
}

} // namespace veruvu
