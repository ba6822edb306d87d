#include "hall/ui/web/WebPageView.h"

#include "base/Text.h"
#include "engine/core/Shell.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/ui/web/WebViewLayer.h"

namespace veruvu {

namespace {
constexpr std::string_view kMissingPage = "<b>页面暂时无法打开</b><br>请稍后再试。";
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
    const auto page = centrePageOf(url);
    if (!page) {
        if (url.starts_with("http://") || url.starts_with("https://"))
            theShell->openUrl(url);
        return;
    }
    const auto markup = theResources->read(*page);
    _page->setWrapping(_frame.width - 2 * kMargin);
    _page->setAnchor({0, 1});
    _page->setText(markup ? std::string(trim(*markup)) : std::string(kMissingPage));
    setInnerSize({_frame.width, std::max(_frame.height, _page->size().height + 2 * kMargin)});
    _page->setPosition({kMargin, innerSize().height - kMargin});
    jumpToStart();
}

} // namespace veruvu
