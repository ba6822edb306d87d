#pragma once

#include "base/Clock.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EconomyAnswers.h"

#include <vector>

namespace veruvu {

class Node;
class ScrollView;
class UserInfoLayer;

/// The user centre's package page: the items held, then the prizes won and not yet claimed, 20 a page,
/// with a detail panel and the way to claim a prize.
class PackagePanel {
public:
    static constexpr int kPageSize = 20;
    static constexpr int kPerRow = 4;

    /// One item held, as the detail panel shows it.
    struct Entry {
        int itemId = 0;
        Amount count = 0;
        /// 0 for an item that does not expire.
        UnixTime expiry = 0;
    };

    PackagePanel(UserInfoLayer& dialog, Node& page);

    /// Listens on the dialog's behalf until `release`.
    void subscribe();
    void release();
    /// Lists the items held again and forgets the prize pages.
    void build();

private:
    void addItemCell(const Entry& entry);
    void selectItem(std::size_t index, Node* cell);
    void onPrizePage(const ApiAnswer<PagedAnswer<PrizeRecord>>& answer, bool later);
    void requestNextPage();
    void selectPrize(const PrizeRecord& prize, Node* cell);
    void onPrizeDetail(const ApiAnswer<PrizeDetailAnswer>& answer);
    void claim();
    void continueClaim();
    void onExchange(const ApiAnswer<Envelope>& answer);
    void highlight(Node* cell);
    void layOut();
    std::shared_ptr<Node> newCell(std::string_view picture, bool naturalSize, Amount count);

    UserInfoLayer& _dialog;
    Node& _page;
    ScrollView& _list;
    Node& _details;
    Node& _tip;
    std::shared_ptr<Node> _template;
    std::vector<Entry> _entries;
    std::size_t _heldCells = 0;
    Node* _selected = nullptr;
    std::optional<PrizeRecord> _prize;
    std::optional<int> _prizeType;
    bool _requesting = false;
};

/// The picture of a prize template, or the package's default picture.
std::string prizePicture(std::optional<int> templateId);

} // namespace veruvu
