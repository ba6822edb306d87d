#pragma once

#include "engine/widget/Label.h"

namespace veruvu {

/// The runs of a markup text. It knows <font color='#RRGGBB' size='24'>, <b>, <a href='...'> and <br>,
/// and the entities that `escapeMarkup` writes; other tags are left out.
std::vector<TextSpan> parseMarkup(std::string_view markup);

/// Makes outside text safe to put into markup.
std::string escapeMarkup(std::string_view text);

/// A label whose text is markup.
class RichText final : public Label {
public:
    /// Links can be tapped in a text that is as high as its lines.
    void onLink(std::function<void(const std::string& target)> handler);
    std::string shownText() const override;

private:
    std::vector<TextSpan> spans() const override { return parseMarkup(text()); }
    void tapped(const Touch& touch) override;
    NodePtr copy() const override { return std::make_shared<RichText>(*this); }

    std::function<void(const std::string&)> _onLink;
};

} // namespace veruvu
