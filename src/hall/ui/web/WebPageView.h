#pragma once

#include "engine/widget/ScrollView.h"

namespace veruvu {

class RichText;

/// A web view embedded in a dialog: one of the centre's pages as rich text that scrolls. A link to another
/// of the centre's pages opens in place; any other http(s) address goes to the system browser.
class WebPageView final : public ScrollView {
public:
    WebPageView(std::string url, Size size) : _url(std::move(url)), _frame(size) {}

private:
    void onCreate() override;
    void open(const std::string& url);

    std::string _url;
    Size _frame;
    RichText* _page = nullptr;
};

} // namespace veruvu
