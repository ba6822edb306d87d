/*
 * Turns markup into styled runs of text and hands a tapped link's target to a handler. The parser
 * walks the string once with a stack of styles: an opening tag pushes a changed copy of the
 * current style, a closing tag pops it, and the text between takes the style on top. RichText
 * parses its text anew whenever its spans are asked for, so no parsed result can go stale.
 */
#include "engine/widget/RichText.h"

#include "base/Text.h"

#include <charconv>

namespace veruvu {

namespace {

std::string unescape(std::string_view text) {
    return fill(text, {{"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&amp;", "&"}});
}

std::optional<std::string> attributeOf(std::string_view tag, std::string_view name) {
    // A missing name makes the inner find return npos, and a search that starts at npos finds
    // nothing either.
    const auto open = tag.find_first_of("'\"", tag.find(" " + std::string(name)));
    if (open == tag.npos)
        return std::nullopt;
    // The value ends at the same kind of quote that opened it, so href='a"b' keeps its double
    // quote. Without a closing quote it runs to the end of the tag.
    return unescape(tag.substr(open + 1, tag.find(tag[open], open + 1) - open - 1));
}

TextSpan styledBy(TextSpan span, std::string_view name, std::string_view tag) {
    constexpr double kSmallestFont = 8, kLargestFont = 120;
    // Or-ing keeps bold on for tags nested inside <b>.
    span.bold |= name == "b";
    span.link = attributeOf(tag, "href").value_or(span.link);
    if (const auto size = parseNumber(attributeOf(tag, "size").value_or("")))
        span.fontSize = std::clamp(*size, kSmallestFont, kLargestFont);
    // Anything but "#RRGGBB" keeps the colour around it.
    if (const auto color = attributeOf(tag, "color");
        color && color->size() == 7 && color->starts_with('#')) {
        std::uint32_t rgb = 0;
        const char* end = color->data() + color->size();
        // Parsing must use up all six digits: "#12345G" stops at the G and is ignored.
        if (const auto [stop, error] = std::from_chars(color->data() + 1, end, rgb, 16);
            error == std::errc{} && stop == end)
            span.color = Color::rgb(rgb);
    }
    return span;
}

} // namespace

std::vector<TextSpan> parseMarkup(std::string_view markup) {
    std::vector<TextSpan> spans;
    // The default style at the bottom is never popped, so open.back() is valid even after surplus
    // closing tags.
    std::vector<TextSpan> open(1);
    const auto emit = [&](std::string text) {
        if (!text.empty())
            spans.emplace_back(open.back()).text = std::move(text);
    };
    while (!markup.empty()) {
        const auto begin = markup.find('<');
        const auto end = markup.find('>', begin);
        // Without a complete tag ahead, the whole rest is plain text, as in "a < b".
        emit(unescape(end == markup.npos ? markup : markup.substr(0, begin)));
        if (end == markup.npos)
            break;
        const auto tag = markup.substr(begin + 1, end - begin - 1);
        // A closing tag such as "/b" starts with the slash and so has an empty name. It closes the
        // innermost open tag, whatever its own name is.
        const auto name = tag.substr(0, tag.find_first_of(" /"));
        markup.remove_prefix(end + 1);
        if (name == "br")
            emit("\n");
        else if (!name.empty() && !tag.ends_with('/'))
            open.push_back(styledBy(open.back(), name, tag));
        else if (name.empty() && open.size() > 1)
            open.pop_back();
    }
    return spans;
}

std::string escapeMarkup(std::string_view text) {
    return fill(text, {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"'", "&apos;"}, {"\"", "&quot;"}});
}

void RichText::onLink(std::function<void(const std::string&)> handler) {
    _onLink = std::move(handler);
    setTouchEnabled(true);
}

std::string RichText::shownText() const {
    std::string plain;
    for (const auto& span : spans())
        plain += span.text;
    return plain;
}

void RichText::tapped(const Touch& touch) {
    const auto target = block().linkAt(convertToNode(touch.location));
    if (const auto handler = _onLink; handler && !target.empty())
        handler(target);
}

} // namespace veruvu
