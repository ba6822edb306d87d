#pragma once

#include "engine/widget/ScrollView.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EconomyAnswers.h"
#include "hall/ui/prize/OwnWaiting.h"

#include <functional>

namespace veruvu {

/// One page of the prize exchange: its panel, its list filled page by page, and the row template taken
/// from the layout. The paging of the page on show lives in the shared session record, where the user
/// centre's prize page reads it too.
class ExchangePage {
public:
    /// What tells the pages apart.
    struct Look {
        std::string_view panel;
        int perLine = 1;
        double rowGap = 0;
        double heightFactor = 1.05;
        /// After each page the list jumps to just above the rows that came.
        bool jumps = false;
        /// The toast of a page that did not come.
        std::string_view failure;
        /// The panel's notice of an empty list.
        std::string_view emptyTip = "empty_text";
    };
    using Request = std::function<void(int page)>;

    ExchangePage(Node& dialog, Look look, OwnWaiting& waiting, Request request);

    Node& panel() { return _panel; }
    ScrollView& list() { return _list; }
    bool isShown() const { return _panel.isVisible(); }
    /// Clears the paging and asks for the first page. The old rows stay until it comes.
    void open();
    /// Drops the row template, when the dialog leaves the scene.
    void release() { _template.reset(); }

    /// Applies a page that answered, when this page is on show: the rows that `build` makes of it replace
    /// the list or, for a later page, follow it. An empty first page shows the panel's notice.
    template <class Row>
    void apply(const ApiAnswer<PagedAnswer<Row>>& answer, bool later,
               const std::function<void(Node& row, const Row&, std::size_t)>& build) {
        if (!isShown())
            return;
        _waiting.hide();
        if (!later)
            _list.removeAllChildren();
        if (!answer.succeeded()) {
            fail(answer.messageOr(_look.failure));
            return;
        }
        takePaging(answer.data->pageCount(kPageSize), answer.data->CurrentPageIndex, later);
        if (!later)
            _emptyTip.setVisible(answer.data->Items.empty());
        std::size_t index = 0;
        for (const auto& item : answer.data->Items) {
            if (!_template)
                break;
            auto row = _template->clone();
            build(*row, item, index++);
            _list.addChild(row);
        }
        layOut(answer.data->Items.size());
    }

private:
    static constexpr int kPageSize = 20;
    enum class NextPage { None, Pending, Arrived };

    void askForNextPage();
    void fail(std::string_view text);
    void takePaging(int pages, std::optional<int> current, bool later);
    void layOut(std::size_t rows);

    Look _look;
    OwnWaiting& _waiting;
    Request _request;
    Node& _panel;
    ScrollView& _list;
    Node& _emptyTip;
    NodePtr _template;
    NextPage _next = NextPage::None;
};

} // namespace veruvu
