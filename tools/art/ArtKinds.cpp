/*
 * Teaches the layout loader two elements: one fills an SVG template from the element's attributes,
 * the other draws text in the colour emoji font. The first keeps its art as vectors until it is
 * painted, the second fixes it as pixels at once. A missing template, attribute or text throws, so
 * a faulty catalogue entry stops the build instead of giving a blank picture.
 */
#include "art/ArtKinds.h"

#include "base/Text.h"
#include "engine/qt/Convert.h"
#include "engine/storage/Resources.h"
#include "engine/widget/ImageView.h"

#include <QPainter>
#include <QSvgRenderer>

namespace veruvu {

namespace {

using Element = LayoutLoader::Element;

/// Vector art, painted afresh at whatever size it is shown.
class Vector final : public Drawable {
public:
    // Parses once just to test the text, so that a bad template fails when the element is built
    // and not at painting.
    explicit Vector(std::string svg) : _svg(std::move(svg)) {
        if (!QSvgRenderer(toBytes(_svg)).isValid())
            throw std::runtime_error("the template is not valid SVG");
    }

    void paint(QPainter& painter, Size size) const override {
        QSvgRenderer(toBytes(_svg)).render(&painter, toQt(Rect::of(size)));
    }

private:
    std::string _svg;
};

/// Every "{name}" of the template is filled with the element's attribute of that name.
std::shared_ptr<Widget> svg(Element& element) {
    const auto name = element.text("template").value();
    auto source = theResources->read("art/templates/" + name + ".svg");
    if (!source)
        throw std::runtime_error("there is no template " + name);
    // The search resumes at the same position, since the value put there may be empty and another
    // placeholder may follow directly. Any brace in a template opens a placeholder, so CSS rules
    // in a style block would be looked up as attributes.
    for (auto open = source->find('{'); open != source->npos; open = source->find('{', open)) {
        const auto key = source->substr(open + 1, source->find('}', open) - open - 1);
        const auto value = element.text(key);
        if (!value)
            throw std::runtime_error("the template needs " + key);
        *source = replaceAll(*source, "{" + key + "}", *value);
    }
    auto widget = make<Widget>();
    widget->setBackground(std::make_shared<Vector>(std::move(*source)));
    return widget;
}

std::shared_ptr<Widget> pictogram(Element& element) {
    constexpr int kFontPixels = 109; // the size at which the font's bitmaps are not resampled
    constexpr int kSide = 136;
    QFont font("Noto Color Emoji");
    font.setPixelSize(kFontPixels);
    QImage pixels(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the glyph is drawn over
    // it.
    pixels.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are handed on.
        QPainter painter(&pixels);
        painter.setFont(font);
        painter.drawText(pixels.rect(), Qt::AlignCenter | Qt::TextDontClip,
                         toQt(element.text("text").value()));
    }
    // At two pixels per unit, the 136 pixel square counts as 68 units wide.
    auto view = make<ImageView>(std::make_shared<Image>(pixels, kArtDensity));
    view->setSizing(ImageView::Sizing::Fit);
    view->setGreyed(element.flag("greyed").value_or(false));
    return view;
}

} // namespace

void addArtKinds(LayoutLoader& loader) {
    loader.addKind("Svg", svg);
    loader.addKind("Pictogram", pictogram);
}

} // namespace veruvu
