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
    XmlElement::Attributes styleAttributes(std::string_view names) const;
};

/// Replaces, all through the children of `element`, every <For> by its rounds and every component by its
/// body.
void expandChildren(XmlElement& element, const Definitions& definitions);

/// Replaces "{key}" by its value in every attribute, all the way down.
void substitute(XmlElement& element, const XmlElement::Attributes& values);

} // namespace veruvu
