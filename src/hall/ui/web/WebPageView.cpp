/*
 * Shows one page at a time in a scrolling view. Creation builds the text widget and opens the
 * first address, and a tapped link runs through the same method, which refills, measures and
 * rewinds the view.
 */
#include "hall/ui/web/WebPageView.h"

#include "engine/core/Shell.h"
#include "engine/widget/Widgets.h"
#include "hall/ui/web/WebViewLayer.h"

namespace veruvu {

namespace {
constexpr double kMargin = 16;
/// The ink of the page on the dialog's paper.
const TextStyle kPageStyle{.fontSize = 22, .color = {Color::rgb(0x4a2c17)}, .align = Align::Start};
} // namespace

void WebPageView::onCreate() {
    setName("web_page_view");
    setSize(_frame);
    _page = &add<RichText>();
    _page->setStyle(kPageStyle);
    _page->setName("web_page_text");
    _page->onLink([this](const std::string& target) { open(target); });
    open(_url);
}

void WebPageView::open(const std::string& url) {
    if (!centrePageOf(url)) {
        if (url.starts_with("http://") || url.starts_with("https://"))
            theShell->openUrl(url);
        return;
    }
    _page->setWrapping(_frame.width - 2 * kMargin);
    _page->setAnchor({0, 1});
    _page->setText(centrePageMarkup(url));
    // The text has to be wrapped and set before it is measured. In a frame 400 high, text 100 high
    // gives an inner height of 400, not 132, so the page's top sits at 384.
    setInnerSize({_frame.width, std::max(_frame.height, _page->size().height + 2 * kMargin)});
    _page->setPosition({kMargin, innerSize().height - kMargin});
    jumpToStart();
}

} // namespace veruvu
