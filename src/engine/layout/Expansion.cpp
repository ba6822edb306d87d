/*
 * Expands the shorthand of layout files into plain elements. Definitions are first lifted out of a
 * root; expandChildren then rewrites the tree in place, swapping loops and component uses for
 * copies filled in by substitute. Each replacement is expanded in turn, so loops and components
 * may nest, and a depth count ends those that lead back to themselves. Styles are not applied here
 * but flattened on request by styleAttributes.
 */
#include "engine/layout/Expansion.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace veruvu {

namespace {

/// Deeper than any sound layout goes; beyond it a definition must be using itself.
constexpr int kDeepestNesting = 48;

void checkDepth(int depth, std::string_view what) {
    if (depth > kDeepestNesting)
        throw std::runtime_error(fmt::format("{} leads back to itself", what));
}

/// "1..6", "a b c" or, for values with spaces, "a b | c d".
std::vector<std::string> listOf(std::string_view text) {
    std::vector<std::string> values;
    // Both ends must be whole numbers, otherwise the text is read as a plain list. A range that
    // runs downwards, such as "3..1", gives no values.
    if (const auto ends = split(text, ".."); ends.size() == 2 && parseInt(ends[0]) && parseInt(ends[1])) {
        for (int number = *parseInt(ends[0]); number <= *parseInt(ends[1]); ++number)
            values.push_back(std::to_string(number));
    } else if (contains(text, "|")) {
        for (const auto& piece : split(text, "|"))
            values.emplace_back(trim(piece));
    } else {
        values = splitWords(text);
    }
    return values;
}

std::vector<XmlElement> roundsOf(const XmlElement& loop) {
    std::vector<XmlElement::Attributes> rounds;
    for (const auto& [key, text] : loop.attributes) {
        // Each attribute is a list that runs alongside the others: i="1..2" with n="a b" makes one
        // round of i=1, n=a and one of i=2, n=b. A loop without attributes has no rounds and
        // vanishes.
        const auto values = listOf(text);
        if (!rounds.empty() && rounds.size() != values.size())
            throw std::runtime_error(
                fmt::format("the list {} of a <For> differs in length from the others", key));
        rounds.resize(values.size());
        for (std::size_t round = 0; round < values.size(); ++round)
            rounds[round][key] = values[round];
    }
    std::vector<XmlElement> elements;
    for (const auto& values : rounds)
        for (const auto& child : loop.children)
            substitute(elements.emplace_back(child), values);
    return elements;
}

/// The component's own attributes are its parameters and their defaults; any others go to the body's root.
XmlElement bodyOf(const XmlElement& component, const XmlElement& use) {
    XmlElement body = component.children.at(0);
    auto parameters = component.attributes;
    // This is what the component is called, not a parameter, so a name given where it is used goes
    // on to the body's root.
    parameters.erase("name");
    XmlElement::Attributes passedOn;
    for (const auto& [key, value] : use.attributes)
        (parameters.contains(key) ? parameters : passedOn)[key] = value;
    // Done before the children of the use are added, so that braces in those are not filled from
    // this component's parameters.
    substitute(body, parameters);
    // Merging keeps keys that are already there, so what the use says wins over the body's root.
    passedOn.merge(body.attributes);
    body.attributes = std::move(passedOn);
    body.children.insert(body.children.end(), use.children.begin(), use.children.end());
    return body;
}

} // namespace

void Definitions::takeFrom(XmlElement& root) {
    std::erase_if(root.children, [this](const XmlElement& child) {
        auto* kind = child.name == "Style"       ? &styles
                     : child.name == "Skin"      ? &skins
                     : child.name == "Component" ? &components
                                                 : nullptr;
        // Each kind has its own names, so a style and a skin may share one. Definitions pile up
        // over several calls, and a repeat in a later root throws as well.
        if (kind && !kind->emplace(child.attribute("name"), child).second)
            throw std::runtime_error(
                fmt::format("the {} {} is defined twice", child.name, child.attribute("name")));
        return kind != nullptr;
    });
}

XmlElement::Attributes Definitions::styleAttributes(std::string_view names, int depth) const {
    XmlElement::Attributes merged;
    for (const auto& name : splitWords(names)) {
        const auto style = styles.find(name);
        if (style == styles.end())
            throw std::runtime_error(fmt::format("there is no style {}", name));
        checkDepth(depth, fmt::format("the style {}", name));
        auto own = style->second.attributes;
        // A merge never overwrites, so the order sets the rank: the style's own attributes, then
        // its bases, then the styles named before it. For "a b", where both set a colour and only
        // a sets a size, the result has b's colour and a's size.
        own.merge(styleAttributes(style->second.attribute("style"), depth + 1));
        own.merge(merged);
        merged = std::move(own);
    }
    merged.erase("name");
    return merged;
}

void expandChildren(XmlElement& element, const Definitions& definitions, int depth) {
    std::vector<XmlElement> expanded;
    for (auto& child : element.children) {
        const auto component = definitions.components.find(child.name);
        if (child.name != "For" && component == definitions.components.end()) {
            // Plain elements do not add to the depth, which counts only expansions inside
            // expansions.
            expandChildren(expanded.emplace_back(std::move(child)), definitions, depth);
            continue;
        }
        checkDepth(depth, fmt::format("the <{}>", child.name));
        // The replacement is wrapped in a nameless element because expandChildren looks only at
        // children, and the root of a body may itself be a component or a loop.
        XmlElement result{.children = child.name == "For" ? roundsOf(child)
                                                          : std::vector{bodyOf(component->second, child)}};
        expandChildren(result, definitions, depth + 1);
        std::ranges::move(result.children, std::back_inserter(expanded));
    }
    element.children = std::move(expanded);
}

// Keys are applied one after another, so a value that contains another key in braces is filled in
// too if that key comes later. Braces around an unknown key stay as they are. The doubled braces
// in the format stand for literal ones: the key i gives "{i}".
void substitute(XmlElement& element, const XmlElement::Attributes& values) {
    for (auto& [name, text] : element.attributes)
        for (const auto& [key, value] : values)
            if (contains(text, "{"))
                text = replaceAll(text, fmt::format("{{{}}}", key), value);
    for (auto& child : element.children)
        substitute(child, values);
}

} // namespace veruvu
