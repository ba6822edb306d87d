#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veruvu {

/// An element of an XML document.
struct XmlElement {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    std::string name;
    Attributes attributes;
    /// The element's own text, without that of its children.
    std::string text;
    std::vector<XmlElement> children;

    std::string attribute(std::string_view key, std::string_view fallback = {}) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? std::string(fallback) : found->second;
    }

    const XmlElement* child(std::string_view childName) const {
        for (const auto& element : children)
            if (element.name == childName)
                return &element;
        return nullptr;
    }
};

/// The root element, or nothing for a document that is not well formed; `error` then says where.
std::optional<XmlElement> parseXml(std::string_view document, std::string* error = nullptr);

} // namespace veruvu
