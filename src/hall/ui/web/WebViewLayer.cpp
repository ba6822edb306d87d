/*
 * Maps addresses of the centre's sites to bundled page files and runs a small browser over them. A
 * load clears the history and navigates; navigating either hands the address to the system browser
 * or records it and shows the page. Showing fills the text, lays it out and sets the buttons from
 * the history. It uses the widgets that creation looks up, so creation must come first. While the
 * history is not empty, `_at` is the index of the entry on show.
 */
#include "hall/ui/web/WebViewLayer.h"

#include "base/Text.h"
#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"

namespace veruvu {

namespace {

/// The settings that name the centre's sites; their pages ship with the centre.
constexpr std::array<std::string_view, 3> kCentreSites{"mobileSiteUrl", "productSiteUrl", "accountSiteUrl"};
constexpr std::string_view kPageFolder = "local/pages";
/// Room on the right of the text for the scroll bar.
constexpr double kBarRoom = 28;
constexpr std::string_view kMissingPage = "<b>页面暂时无法打开</b><br>请稍后再试。";

std::string withoutQuery(std::string_view url) {
    // Without a query or fragment the search gives npos, and substr then takes the whole address.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

std::optional<std::string> centrePageOf(std::string_view url) {
    const auto bare = withoutQuery(url);
    for (const auto setting : kCentreSites) {
        auto site = theHostConfig->GetSetting(setting);
        // Trailing slashes go, so that the comparison below can demand exactly one boundary slash
        // whichever way the setting is written.
        while (!site.empty() && site.back() == '/')
            site.pop_back();
        // With a site S, "S/help/a.html?x=1" gives "local/pages/help/a.html". The slash test
        // rejects a longer host name that merely begins with S. An empty setting is skipped, as
        // every address starts with an empty text.
        if (!site.empty() && bare.starts_with(site) && bare.size() > site.size() && bare[site.size()] == '/')
            return std::string(kPageFolder) + bare.substr(site.size());
    }
    return std::nullopt;
}

std::string centrePageMarkup(std::string_view url) {
    const auto page = centrePageOf(url);
    // An address outside the sites and a page that cannot be read both end in the same note.
    const auto markup = page ? theResources->read(*page) : std::nullopt;
    if (!markup)
        return std::string(kMissingPage);
    std::string shown;
    // Breaks vanish without a space in their place: "ab", a line break and "cd" become "abcd".
    for (const char c : trim(*markup))
        if (c != '\n' && c != '\r')
            shown += c;
    return shown;
}

void WebViewLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    auto& buttons = ui.find("btns_panel");
    _back = &buttons.find<Button>("goback_btn");
    _forward = &buttons.find<Button>("goforward_btn");
    _reload = &buttons.find<Button>("reload_btn");
    _stop = &buttons.find<Button>("stop_btn");
    _back->setEnabled(false);
    _forward->setEnabled(false);
    _stop->setVisible(false);
    buttons.find("share_btn").setVisible(false);
    _view = &ui.find<ScrollView>("web_scrollview");
    _page = &ui.find<RichText>("web_text");
    _page->setAnchor({0, 1});
    _view->onResized([this](ScrollView&) { layOutPage(); });
    _page->onLink([this](const std::string& target) { navigate(target, true); });
    buttons.find<Button>("close_btn").onTap([this] { onClose(); });
    _back->onTap([this] { goBack(); });
    _forward->onTap([this] { goForward(); });
    _reload->onTap([this] {
        if (hasPageView() && !_history.empty())
            show(_history[_at]);
    });
    _stop->onTap([this] { finishLoading(); });
}

// Where this is false, a load only stores its arguments and the history stays empty.
bool WebViewLayer::hasPageView() const {
    return _webDialog || theShell->isPhone();
}

void WebViewLayer::loadURL(std::string_view url, std::string_view title, std::string_view content) {
    _url = url;
    _title = title;
    _content = content;
    _history.clear();
    _at = 0;
    if (hasPageView() && !_url.empty())
        navigate(_url, true);
}

void WebViewLayer::navigate(const std::string& url, bool record) {
    // An address that is neither a centre page nor http(s) goes on, enters the history and shows
    // the missing-page note.
    if (!centrePageOf(url) && isWebAddress(url)) {
        theShell->openUrl(url);
        return;
    }
    if (record) {
        // A new page drops the entries ahead: with three entries and `_at` 0, one is kept, the new
        // one follows and `_at` becomes 1. On an empty history the resize would add a blank entry.
        if (!_history.empty())
            _history.resize(_at + 1);
        _history.push_back(url);
        _at = _history.size() - 1;
    }
    show(url);
}

void WebViewLayer::show(const std::string& url) {
    _stop->setVisible(true);
    _reload->setVisible(false);
    _page->setText(centrePageMarkup(url));
    layOutPage();
    _view->jumpToStart();
    finishLoading();
}

void WebViewLayer::layOutPage() {
    // Wrapping comes first because the page's height depends on it; the inner height then fixes
    // where the top goes.
    _page->setWrapping(_view->size().width - kBarRoom);
    _view->setInnerSize({_view->size().width, std::max(_view->size().height, _page->size().height)});
    _page->setPosition({0, _view->innerSize().height});
}

void WebViewLayer::finishLoading() {
    _stop->setVisible(false);
    _reload->setVisible(true);
    _back->setEnabled(hasPageView() && _at > 0);
    // Adding to `_at` avoids subtracting from the size, which is unsigned and would wrap round on
    // an empty history.
    _forward->setEnabled(hasPageView() && _at + 1 < _history.size());
}

void WebViewLayer::goBack() {
    if (!hasPageView() || _at == 0)
        return;
    show(_history[--_at]);
}

void WebViewLayer::goForward() {
    if (!hasPageView() || _at + 1 >= _history.size())
        return;
    show(_history[++_at]);
}

void WebViewLayer::onClose() {
    theAudioMgr->playClick();
    removeFromParent();
}

void WebViewLayer::onExit() {
    theHallEventMgr->removePopUpHandler(name());
}

} // namespace veruvu
