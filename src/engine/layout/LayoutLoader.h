#pragma once

#include "base/Service.h"
#include "engine/layout/Attributes.h"
#include "engine/layout/Expansion.h"
#include "engine/layout/Layout.h"

namespace veruvu {

/// Builds nodes from layout files, with the styles, skins and components of the theme. See docs/layouts.md.
class LayoutLoader {
public:
    /// A parsed file with its loops and components expanded.
    struct Document {
        std::string path;
        XmlElement root;
        Definitions definitions;
        /// Every picture file that its elements name.
        std::vector<std::string> pictures;
    };

    /// An element while its widget is being made.
    struct Element : Attributes {
        LayoutLoader& loader;
        const Document& document;

        /// The skin, or else the picture, that an attribute names; null without the attribute.
        DrawablePtr look(std::string_view key);
    };

    /// Makes the widget of an element from the attributes that are particular to its kind.
    using Factory = std::function<std::shared_ptr<Widget>(Element&)>;

    LayoutLoader();

    void addKind(std::string name, Factory factory) { _kinds[std::move(name)] = std::move(factory); }

    std::shared_ptr<Layout> load(std::string_view path);
    /// Reads "<path>.xml" once, along with the files that its root names under `uses`.
    const Document& document(std::string_view path);
    /// Reads a layout from its text as the file at `path` would be read, without keeping it. The files
    /// that it uses or includes are read, and kept, as `document` reads them.
    Document read(std::string_view path, std::string_view text);
    /// Builds an element of a document as if it were the root of a file of its own.
    std::shared_ptr<Layout> build(const Document& document, const XmlElement& root);

private:
    Element prepare(const Document& document, const XmlElement& element);
    void configure(Widget& widget, Element& element);
    void addChildren(Widget& parent, const Document& document, const XmlElement& element);
    DrawablePtr skin(const XmlElement& definition);

    std::map<std::string, Factory> _kinds;
    std::map<std::string, Document, std::less<>> _documents;
    /// The files being read or built just now, which none of them may use or include again.
    std::vector<std::string> _opening;
    /// By the text of their definition, so that equal skins are painted once.
    std::map<std::string, DrawablePtr> _skins;
};

inline Service<LayoutLoader> theLayoutLoader;

/// Teaches a loader the engine's own widgets.
void addStandardKinds(LayoutLoader& loader);

} // namespace veruvu
