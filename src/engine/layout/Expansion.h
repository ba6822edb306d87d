#pragma once

#include "engine/storage/Xml.h"

namespace veruvu {

/// The styles, skins and components that a layout file can refer to by name.
struct Definitions {
    std::map<std::string, XmlElement> styles;
    std::map<std::string, XmlElement> skins;
    std::map<std::string, XmlElement> components;

    /// Moves the <Style>, <Skin> and <Component> children of a file's root in here.
    void takeFrom(XmlElement& root);
    /// The attributes of the named styles; a later style wins over an earlier one and over its own bases.
    /// A style that leads back to itself is an error.
    XmlElement::Attributes styleAttributes(std::string_view names, int depth = 0) const;
};

/// Replaces, all through the children of `element`, every <For> by its rounds and every component by its
/// body. A component that ends up inside itself is an error.
void expandChildren(XmlElement& element, const Definitions& definitions, int depth = 0);

/// Replaces "{key}" by its value in every attribute, all the way down.
void substitute(XmlElement& element, const XmlElement::Attributes& values);

} // namespace veruvu
