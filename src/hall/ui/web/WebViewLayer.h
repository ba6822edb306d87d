#pragma once

#include "hall/common/DialogBase.h"

#include <vector>

namespace veruvu {

class Button;
class RichText;
class ScrollView;

/// The in-app browser. The centre's own pages show as rich text with links and a history; any other http(s)
/// address goes to the system browser. A filled address is never shown or logged.
class WebViewLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/webview_layer";

    WebViewLayer() : DialogBase() {}

    /// Shows pages on any platform, as the desktop's web dialog does; before `loadURL`.
    void serveAsWebDialog() { _webDialog = true; }
    /// May come before the dialog is added. Title and content are what a share of the page would say.
    void loadURL(std::string_view url, std::string_view title = {}, std::string_view content = {});
    /// Brings the buttons up to date after a load.
    void finishLoading();

private:
    void onCreate() override;
    void onExit() override;
    void onClose() override;

    bool hasPageView() const;
    void navigate(const std::string& url, bool record);
    void show(const std::string& url);
    /// Wraps the page to the view's width, as the window gives it.
    void layOutPage();
    void goBack();
    void goForward();

    std::string _url;
    std::string _title;
    std::string _content;
    Button* _back = nullptr;
    Button* _forward = nullptr;
    Button* _reload = nullptr;
    Button* _stop = nullptr;
    ScrollView* _view = nullptr;
    RichText* _page = nullptr;
    std::vector<std::string> _history;
    std::size_t _at = 0;
    bool _webDialog = false;
};

/// Where the markup of one of the centre's pages lies: its path under the centre's page folder, without
/// the query; nothing for an address that is not one of the centre's sites.
std::optional<std::string> centrePageOf(std::string_view url);

/// The markup that a page view shows for that address: the centre's page as a browser lays it out (a
/// line break of the file is no break on the page, only `<br>` is), or a note that it cannot be opened.
std::string centrePageMarkup(std::string_view url);

} // namespace veruvu
