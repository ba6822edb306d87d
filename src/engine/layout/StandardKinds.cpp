/*
 * Supplies the factories for the engine's own widgets, which the loader looks up by element name.
 * A factory creates the widget and reads the attributes particular to its kind; the loader
 * afterwards applies the placement and the common attributes, then adds the children. Kinds that
 * differ only in their class share a template, and the slider and list build on the bar and scroll
 * view. Required attributes are read with `value()`, which throws when they are absent, and the
 * loader adds the place to the message.
 */
#include "engine/layout/LayoutLoader.h"
#include "engine/widget/Widgets.h"

namespace veruvu {

namespace {

using Element = LayoutLoader::Element;

bool hasExtent(const AxisPlacement& axis) {
    // Only the presence of an extent counts, so the parent length passed in can be 0.
    return axis.extentIn(0).has_value();
}

/// A widget that sizes itself is anchored at the edge it is placed by, so that it grows away from that edge.
template <class T>
std::shared_ptr<T> anchoredAtEdges(std::shared_ptr<T> widget, Element& element) {
    const auto side = [](const AxisPlacement& axis) {
        // With `before` alone the anchor is 0, with `after` alone 1, and with both or neither 0.5.
        return axis.before.has_value() == axis.after.has_value() ? 0.5 : axis.before ? 0.0 : 1.0;
    };
    const Placement placement = element.placement();
    // The loader configures the widget after its factory has run, so an `anchor` attribute still
    // replaces this one.
    widget->setAnchor({side(placement.horizontal), side(placement.vertical)});
    return widget;
}

std::shared_ptr<Widget> image(Element& element) {
    auto view = make<ImageView>();
    const bool boxed = hasExtent(element.placement().horizontal);
    // `choice` gives the position of the word in the list, so the list must keep the order of the
    // enum. Without the attribute, an image with a horizontal extent gets 1, fit, and another gets
    // 0, natural.
    view->setSizing(static_cast<ImageView::Sizing>(
        element.choice("sizing", {"natural", "fit", "cover", "stretch"}).value_or(boxed ? 1 : 0)));
    if (const auto caps = element.insets("caps"))
        view->setNineSlice(*caps);
    if (const auto path = element.text("src").value_or(""); !path.empty())
        view->loadTexture(path);
    return view;
}

template <class T>
std::shared_ptr<Widget> label(Element& element) {
    auto label = make<T>();
    const Placement placement = element.placement();
    label->setStyle(element.textStyle());
    // Text wraps only when the placement fixes its width. The lengths are 0 here because the
    // loader applies the placement after the factory; a height is passed only if the placement
    // fixes that as well.
    if (hasExtent(placement.horizontal))
        label->setWrapping(0, hasExtent(placement.vertical) ? std::optional(0.0) : std::nullopt);
    if (const auto width = element.number("maxWidth"))
        label->setMaxWidth(*width);
    label->setVerticalAlign(element.align("valign").value_or(Align::Centre));
    label->setText(element.text("text").value_or(""));
    return anchoredAtEdges(label, element);
}

std::shared_ptr<Widget> atlasLabel(Element& element) {
    auto label = make<AtlasLabel>();
    const Vec2 cell = element.pair("cell").value();
    // Only the first character of `first` is used: "048" gives '0'. An empty value makes `at`
    // throw.
    label->setAtlas(element.text("src").value(), {cell.x, cell.y}, element.text("first").value_or(".").at(0));
    label->setText(element.text("text").value_or(""));
    return anchoredAtEdges(label, element);
}

template <class T>
std::shared_ptr<Widget> button(Element& element) {
    auto button = make<T>();
    // Each look is null when its attribute is absent, so a button may have any subset of them.
    button->setBackground(element.look("skin"));
    // Follows the background and comes before the loader applies the element's placement.
    button->useNaturalSize();
    button->setPressedLook(element.look("pressedSkin"));
    button->setDisabledLook(element.look("disabledSkin"));
    button->setSelectedLook(element.look("selectedSkin"));
    button->setTitleStyle(element.textStyle());
    button->setTitle(element.text("text").value_or(""));
    button->setTitlePadding(element.insets("padding").value_or(Insets{}));
    button->setSelected(element.flag("selected").value_or(false));
    if (const auto color = element.color("disabledColor"))
        button->setDisabledColor(*color);
    if (const auto color = element.color("selectedColor"))
        button->setSelectedColor(*color);
    return button;
}

// Returns the concrete type rather than a Widget, so that `slider` can go on to set its knob.
template <class T>
std::shared_ptr<T> bar(Element& element) {
    auto bar = make<T>();
    bar->setBar(element.look("bar"));
    bar->setPercent(element.number("percent").value_or(0));
    return bar;
}

std::shared_ptr<Widget> slider(Element& element) {
    auto slider = bar<Slider>(element);
    slider->setKnob(element.look("knob"));
    if (const auto size = element.pair("knobSize"))
        slider->setKnobSize({size->x, size->y});
    return slider;
}

// The axis comes from the kind, Row or Column, not from an attribute. A stack takes its size from
// its children, hence the anchor at its edges.
std::shared_ptr<Widget> stack(Element& element, Axis axis) {
    auto stack = make<Stack>(axis);
    stack->setGap(element.number("gap").value_or(0));
    stack->setAlign(element.align("align").value_or(Align::Centre));
    return anchoredAtEdges(stack, element);
}

template <class T>
std::shared_ptr<T> scrollView(Element& element) {
    auto view = make<T>();
    // The position of the word becomes the axis, so horizontal must be 0 and vertical 1 in `Axis`.
    // Without the attribute the view keeps the axis of its class, which matters as three kinds
    // share this function.
    if (const auto axis = element.choice("direction", {"horizontal", "vertical"}))
        view->setAxis(static_cast<Axis>(*axis));
    if (const auto inner = element.pair("inner"))
        view->setInnerSize({inner->x, inner->y});
    if (const auto bar = element.flag("scrollBar"))
        view->setScrollBarEnabled(*bar);
    return view;
}

std::shared_ptr<Widget> listView(Element& element) {
    auto list = scrollView<ListView>(element);
    list->setItemsMargin(element.number("gap").value_or(0));
    list->setItemsAlign(element.align("align").value_or(Align::Centre));
    return list;
}

std::shared_ptr<Widget> editBox(Element& element) {
    auto box = make<EditBox>();
    box->setStyle(element.textStyle());
    box->setPlaceholder(element.text("placeholder").value_or(""),
                        element.color("placeholderColor").value_or(kWhite));
    box->setPadding(element.insets("padding").value_or(Insets{}));
    box->setMaxLength(element.whole("maxLength").value_or(0));
    box->setMasked(element.flag("masked").value_or(false));
    box->setNumeric(element.flag("numeric").value_or(false));
    box->setText(element.text("text").value_or(""));
    return box;
}

std::shared_ptr<Widget> particles(Element& element) {
    // The picture goes through `look`, so `src` may name a skin as well as a picture file.
    Particles::Settings settings{.picture = element.look("src"),
                                 .burst = element.flag("burst").value_or(false)};
    settings.count = element.whole("count").value_or(settings.count);
    // Falls back on the value already there, so the defaults stay in `Settings` alone: without
    // `life`, `lifeSeconds` is unchanged.
    const auto read = [&](std::string_view key, double& value) {
        value = element.number(key).value_or(value);
    };
    read("life", settings.lifeSeconds);
    read("particleSize", settings.particleSize);
    read("speed", settings.speed);
    read("direction", settings.direction);
    read("spread", settings.spread);
    read("gravity", settings.gravity);
    return make<Particles>(settings);
}

} // namespace

void addStandardKinds(LayoutLoader& loader) {
    loader.addKind("Panel", [](Element&) { return make<Widget>(); });
    loader.addKind("Row", [](Element& element) { return stack(element, Axis::Horizontal); });
    loader.addKind("Column", [](Element& element) { return stack(element, Axis::Vertical); });
    // The included file is built by the same loader, while the including one is still open, so a
    // circle is refused. Its root is then configured again from this element, whose attributes
    // replace the root's own, and children of this element are added to that root.
    loader.addKind("Include",
                   [](Element& element) { return element.loader.load(element.text("layout").value()); });
    loader.addKind("Image", image);
    loader.addKind("Label", label<Label>);
    loader.addKind("RichText", label<RichText>);
    loader.addKind("AtlasLabel", atlasLabel);
    loader.addKind("Button", button<Button>);
    loader.addKind("CheckBox", button<CheckBox>);
    loader.addKind("LoadingBar", bar<LoadingBar>);
    loader.addKind("Slider", slider);
    loader.addKind("ScrollView", scrollView<ScrollView>);
    loader.addKind("ListView", listView);
    loader.addKind("PageView", scrollView<PageView>);
    loader.addKind("EditBox", editBox);
    loader.addKind("Particles", particles);
}

} // namespace veruvu
