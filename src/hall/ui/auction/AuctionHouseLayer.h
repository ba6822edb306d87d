#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/EconomyAnswers.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/auction/AuctionWidgets.h"

#include <array>

namespace veruvu {

class EditBox;
class ListView;
class ScrollView;

/// The auction house: find a lot by its code and buy it, follow one's own lots and revoke those on sale,
/// and put items of the package up for auction. The trade dialogs open over it and report back.
class AuctionHouseLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/auction_house_layer";

    enum class Page { Search, Mine, Package };

    /// The lot whose buy button was pressed last has been bought: its row goes.
    void onPaySuccessCallback();
    /// Fetches the package again, as after a sale.
    void refreshMinePackage();
    void selectPage(Page page);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void bindSearchPage(Node& ui);
    void bindPackagePage(Node& ui);
    Node& pageOf(Page page) const { return *_pages.at(static_cast<std::size_t>(page)); }
    void showBusy(Page page, bool busy);

    void search(const std::string& code);
    void paste();
    void onSearch(const ApiAnswer<AuctionListings>& answer);
    void rebuildSearchList();

    void fetchMine();
    void onMine(const ApiAnswer<AuctionListings>& answer);
    void rebuildMineList();
    void revoke(std::int64_t lotId);
    void onRevoked(std::int64_t lotId, const ApiAnswer<Envelope>& answer);

    void onPackage(const ApiAnswer<AuctionPackage>& answer);
    void rebuildPackage();
    void sell(const AuctionPackageItem& item);
    void goToLottery();

    std::array<Node*, 3> _pages{};
    std::array<Node*, 3> _labels{};
    std::array<Node*, 3> _looks{};
    Node* _panel = nullptr;
    EditBox* _code = nullptr;
    ListView* _found = nullptr;
    ListView* _mine = nullptr;
    ScrollView* _items = nullptr;
    Node* _foundTip = nullptr;
    Node* _packageTip = nullptr;
    NodePtr _cellTemplate;
    EditCloseGuard _guard;
    std::array<BusyIndicator, 3> _busy;

    std::vector<AuctionListing> _orderInfo;
    std::vector<AuctionListing> _mineAuction;
    std::vector<AuctionPackageItem> _minePackage;
    std::optional<std::int64_t> _buyingId;
};

} // namespace veruvu
