/*
 * Builds widget trees from XML layout files in two passes. Reading parses a file, merges in the
 * styles, skins and components of the files it uses, expands loops and components, and lists the
 * pictures; the result is kept for later loads. Building walks that result: each child element
 * gets the attributes of its styles, goes to the factory of its kind, is configured, and then
 * receives its own children. Both passes share the list of open files, which stops a file from
 * leading back to itself, and both put the place of a failure in front of its message.
 */
#include "engine/layout/LayoutLoader.h"

#include "base/Text.h"
#include "engine/graphics/Textures.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Director.h"
#include "engine/storage/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

namespace veruvu {

namespace {

constexpr std::string_view kTheme = "theme/theme";
// An element with one of these replaces the placement its widget came with; see `addChildren`.
constexpr std::array<std::string_view, 10> kPlacementKeys{"left", "right", "x", "w",    "bottom",
                                                          "top",  "y",     "h", "size", "margin"};

/// Says where a mistake in a layout lies, outermost first.
template <class Work>
auto within(std::string_view place, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        // Each level the exception passes adds its prefix, so a layout a that uses a missing b
        // reports "a: b: there is no such layout". Only the message is carried on; the type
        // becomes runtime_error.
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

/// Marks a file as open while it is read or built; opening it again inside is an error.
class Opening {
public:
    Opening(std::vector<std::string>& open, std::string_view path) : _open(open) {
        // Throws before the path is added, so a refused file leaves the list as it was: the
        // destructor does not run for it.
        if (std::ranges::find(open, path) != open.end())
            throw std::runtime_error("the file leads back to itself");
        open.emplace_back(path);
    }
    // Openings are scoped and nest strictly, so the last entry is this one's own, also while an
    // exception unwinds.
    ~Opening() { _open.pop_back(); }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

private:
    std::vector<std::string>& _open;
};

void collectPictures(const XmlElement& element, std::set<std::string>& pictures) {
    // The key does not matter, only the ending of the value. The set drops repeats.
    for (const auto& [key, value] : element.attributes)
        if (value.ends_with(".png"))
            pictures.insert(value);
    for (const auto& child : element.children)
        collectPictures(child, pictures);
}

void collectIncludes(const XmlElement& element, std::vector<std::string>& layouts) {
    if (element.name == "Include")
        if (const auto layout = element.attribute("layout"); !layout.empty())
            layouts.push_back(layout);
    for (const auto& child : element.children)
        collectIncludes(child, layouts);
}

/// The <Skin> that an element spells out in its own attributes.
XmlElement inlineSkin(Attributes& attributes) {
    // The shape is wrapped in a parent because `skin` reads shapes from the children of a
    // definition. Absent attributes are not copied, so they stay out of the cache key too.
    XmlElement shape;
    for (const char* key : {"fill", "radial", "radius", "stroke", "strokeWidth", "inset", "shadow"})
        if (const auto value = attributes.text(key))
            shape.attributes[key] = *value;
    return {.children = {shape}};
}

} // namespace

DrawablePtr LayoutLoader::Element::look(std::string_view key) {
    const auto name = text(key).value_or("");
    if (name.empty())
        return nullptr;
    if (name.ends_with(".png"))
        return theTextures->get(name);
    // Only the definitions of the element's own document are searched; `read` has already merged
    // in those of the files it uses and of the theme.
    const auto found = document.definitions.skins.find(name);
    if (found == document.definitions.skins.end())
        throw std::runtime_error(fmt::format("there is no skin {}", name));
    return loader.skin(found->second);
}

LayoutLoader::LayoutLoader() {
    // The standard kinds go in first, so a kind added later under the same name replaces one of
    // them.
    addStandardKinds(*this);
}

std::shared_ptr<Layout> LayoutLoader::load(std::string_view path) {
    const Document& file = document(path);
    // Asked for ahead of building, which fetches textures one at a time. The reference to the
    // document stays valid while building reads further files, since a map does not move its
    // entries.
    theTextures->prefetch(file.pictures);
    return build(file, file.root);
}

const LayoutLoader::Document& LayoutLoader::document(std::string_view path) {
    if (const auto found = _documents.find(path); found != _documents.end())
        return found->second;
    const auto text = theResources->read(std::string(path) + ".xml");
    if (!text)
        throw std::runtime_error(fmt::format("{}: there is no such layout", path));
    // The entry is made only after `read` returns. A file that fails is therefore not kept, and
    // one that is still being read is not found above, so a circle reaches the check in `Opening`.
    return _documents.emplace(path, read(path, *text)).first->second;
}

LayoutLoader::Document LayoutLoader::read(std::string_view path, std::string_view text) {
    Document file{std::string(path)};
    within(path, [&] {
        const Opening opening(_opening, path);
        std::string error;
        auto root = parseXml(text, &error);
        if (!root)
            throw std::runtime_error(error);
        file.root = std::move(*root);
        file.definitions.takeFrom(file.root);
        auto sources = splitWords(file.root.attribute("uses"));
        // Erased because `build` reads the root's attributes too and would come upon one that no
        // widget takes.
        file.root.attributes.erase("uses");
        if (path != kTheme)
            sources.emplace_back(kTheme);
        for (const auto& source : sources) {
            // A copy, since merging moves entries out of its source and the kept document must
            // stay whole. Merging skips names already present: the file's own definitions win,
            // then those of the first file listed, and the theme's come last.
            auto shared = document(source).definitions;
            file.definitions.styles.merge(shared.styles);
            file.definitions.skins.merge(shared.skins);
            file.definitions.components.merge(shared.components);
        }
        expandChildren(file.root, file.definitions);
        file.definitions.takeFrom(file.root); // those that a loop made
        // A layout's pictures are those it names and those of the layouts it includes, so that they are
        // all decoded side by side when it is loaded.
        std::set<std::string> pictures;
        collectPictures(file.root, pictures);
        std::vector<std::string> included;
        collectIncludes(file.root, included);
        // Reading an included file here gathers the pictures of its own includes as well, and
        // finds a missing or circular include before any widget is made.
        for (const auto& layout : included) {
            const auto& theirs = document(layout).pictures;
            pictures.insert(theirs.begin(), theirs.end());
        }
        file.pictures.assign(pictures.begin(), pictures.end());
    });
    return file;
}

std::shared_ptr<Layout> LayoutLoader::build(const Document& document, const XmlElement& root) {
    return within(document.path, [&] {
        const Opening opening(_opening, document.path);
        auto layout = make<Layout>(document.path);
        Element element = prepare(document, root);
        // A root without a size fills whatever it is added to; one with a size waits to be positioned.
        const auto size = element.pair("size");
        layout->setSize(size ? Size{size->x, size->y} : theDirector->screenSize());
        if (!size) {
            layout->setAnchor({0, 0});
            layout->setPlacement(Placement::filling());
        }
        // Read ahead of `configure`, which ends by checking that no attribute is left unread.
        // Playing has to wait until the timeline is set below.
        const bool loops = element.flag("loop").value_or(false);
        configure(*layout, element);
        addChildren(*layout, document, root);
        if (const auto* timeline = root.child("Timeline"))
            layout->setTimeline(std::make_shared<Timeline>(*timeline));
        if (loops)
            layout->play(true);
        return layout;
    });
}

LayoutLoader::Element LayoutLoader::prepare(const Document& document, const XmlElement& source) {
    Element element{Attributes(source.attributes), *this, document};
    // A style that bears the name of a kind of widget holds that kind's defaults.
    const std::string kindStyle = document.definitions.styles.contains(source.name) ? source.name : "";
    // A Button with the style big asks for "Button big" if a style called Button exists, and
    // otherwise for " big".
    element.addDefaults(
        document.definitions.styleAttributes(kindStyle + " " + element.text("style").value_or("")));
    return element;
}

void LayoutLoader::configure(Widget& widget, Element& element) {
    // An absent attribute leaves what the widget's factory has set; a present one replaces it.
    const auto set = [&]<class Value, class Setter>(const std::optional<Value>& value, Setter setter) {
        if (value)
            (widget.*setter)(*value);
    };
    set(element.text("name"), &Widget::setName);
    set(element.whole("tag"), &Widget::setTag);
    set(element.whole("z"), &Widget::setZOrder);
    set(element.pair("anchor"), &Widget::setAnchor);
    set(element.number("rotation"), &Widget::setRotation);
    set(element.pair("skew"), &Widget::setSkew);
    set(element.whole("opacity"), &Widget::setOpacity);
    set(element.color("tint"), &Widget::setColor);
    set(element.flag("visible"), &Widget::setVisible);
    set(element.flag("enabled"), &Widget::setEnabled);
    set(element.flag("touch"), &Widget::setTouchEnabled);
    set(element.flag("clip"), &Widget::setClipping);
    set(element.flag("partial"), &Widget::setPartial);
    set(element.flag("floating"), &Widget::setFloating);
    if (const auto scale = element.pair("scale"))
        widget.setScale(scale->x, scale->y);
    if (element.has("skin"))
        widget.setBackground(element.look("skin"));
    // Comes after `skin`, so a fill or stroke of the element replaces the named skin. The other
    // shape attributes do not make a background by themselves.
    if (element.has("fill") || element.has("stroke"))
        widget.setBackground(skin(inlineSkin(element)));
    // Has to come last: what the factory, the placement and the lines above have not read by now
    // counts as a mistake.
    element.requireAllRead();
}

void LayoutLoader::addChildren(Widget& parent, const Document& document, const XmlElement& source) {
    for (const auto& child : source.children) {
        // `build` takes the timeline from the root itself; it is no widget.
        if (child.name == "Timeline")
            continue;
        within(fmt::format("<{} {}>", child.name, child.attribute("name")), [&] {
            const auto kind = _kinds.find(child.name);
            if (kind == _kinds.end())
                throw std::runtime_error("there is no such widget or component");
            Element element = prepare(document, child);
            const auto widget = kind->second(element);
            // A nested layout without a size fills its place, unless the element places it.
            const bool placed =
                std::ranges::any_of(kPlacementKeys, [&](auto key) { return element.has(key); });
            // An included layout may arrive with a placement that fills its parent, which is kept
            // when the element says nothing of its own.
            if (placed || !widget->placement().horizontal.before)
                widget->setPlacement(element.placement());
            configure(*widget, element);
            // The widget joins its parent before its own children are made, so the tree grows from
            // the top down.
            addChildren(parent.addChild(widget), document, child);
            widget->arrange();
            widget->setPlacement(widget->placement()); // its children may have given it its size
        });
    }
}

DrawablePtr LayoutLoader::skin(const XmlElement& definition) {
    // The key lists the attributes of the shapes in order: one shape with fill red and radius 4
    // gives "fill=red radius=4 ;". Definitions with equal text share one drawable, whatever their
    // names.
    std::string key;
    for (const auto& shape : definition.children) {
        for (const auto& [name, value] : shape.attributes)
            key.append(name).append("=").append(value).append(" ");
        key += ";";
    }
    // This makes an empty entry at once. If a shape below turns out wrong, the entry stays null
    // and the next call tries again.
    DrawablePtr& skin = _skins[key];
    if (skin)
        return skin;
    std::vector<Shape> shapes;
    for (const auto& shape : definition.children) {
        Attributes attributes(shape.attributes);
        shapes.push_back(attributes.shape());
        attributes.requireAllRead();
    }
    return skin = makeSkin(std::move(shapes));
}

} // namespace veruvu
