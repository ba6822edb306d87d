/*
 * Adds the auction house's pages to the gallery. The helpers build on each other: openHouse logs
 * in and shows the house, and searchEverything and openSellDialog go on from there to a list of
 * lots and to a sell dialog. A page calls the helper that gets it furthest and adds its own taps,
 * settling before it touches what the previous step brought up.
 */
#include "gallery/AuctionPages.h"

#include "hall/controller/Openers.h"
#include "hall/ui/auction/AuctionHouseLayer.h"
#include "hall/ui/auction/AuctionOrderInfoLayer.h"
#include "hall/ui/auction/AuctionPurchaseLayer.h"
#include "hall/ui/auction/AuctionSellOptionLayer.h"
#include "hall/ui/auction/AuctionSellSuccessLayer.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "support/Login.h"

namespace veruvu::gallery {

namespace {

/// The centre's ready account, which holds the starter kit's items.
void logIn(testing::Driver& driver, std::string_view account = "veruvu") {
    logInWithAccount(driver, account);
}

// Returns the house so that a page can put a dialog of its own on it; the other helpers ignore the
// result. The cast is unchecked, so the opener must really hand back an AuctionHouseLayer.
std::shared_ptr<AuctionHouseLayer> openHouse(testing::Driver& driver) {
    logIn(driver);
    auto house = std::static_pointer_cast<AuctionHouseLayer>(theScreenOpeners->auctionHouseLayer());
    addToRunningScene(house);
    driver.settle();
    return house;
}

/// A lot of the traders, as an empty search shows them.
void searchEverything(testing::Driver& driver) {
    openHouse(driver);
    driver.tap("search_btn").settle();
}

/// The sell dialog of the horns, which the ready account holds three of.
void openSellDialog(testing::Driver& driver) {
    openHouse(driver);
    driver.tap("mine_package_label").settle();
    // The button is looked up inside item_2 and tapped at the centre of its box, so that a button
    // of the same name in another item cannot be hit instead.
    driver.tapAt(driver.shown("item_2").find("auction_btn").worldBox().centre());
    driver.settle();
}

// Made by hand, so the order page needs no real sale. The seller is the logged-in player and the
// buyer someone else. It reads theMyself, so call it only after the login, as order_info does by
// opening the house first.
AuctionListing soldLot() {
    return {.ItemAuctionId = 7,
            .ItemAuctionCode = "VR104729",
            .ItemAuctionName = "记牌器",
            .AuctionCount = 5,
            .AuctionPrice = 60000,
            .AuctionStatus = HallConstants::AUCTION_ITEM_STATE_SOLD,
            .AuctioneerId = theMyself->GetId(),
            .AuctioneerNickname = theMyself->GetNickname(),
            .DealerId = 100007,
            .DealerNickName = "拍卖行老掌柜",
            .DealTime = "2027-03-01 09:30"};
}

} // namespace

void addAuctionPages(std::vector<Page>& pages) {
    pages.push_back({"auction/search", searchEverything});
    pages.push_back({"auction/purchase", [](testing::Driver& driver) {
                         searchEverything(driver);
                         driver.tap("buy_btn").settle();
                     }});
    pages.push_back({"auction/package", [](testing::Driver& driver) {
                         openHouse(driver);
                         driver.tap("mine_package_label").settle();
                     }});
    pages.push_back({"auction/sell", [](testing::Driver& driver) {
                         openSellDialog(driver);
                         // Both taps change the offer without confirming it, so the dialog stays
                         // open with the new values.
                         driver.tap("add_btn").tap("price_btn_1").settle();
                     }});
    pages.push_back({"auction/sold", [](testing::Driver& driver) {
                         openSellDialog(driver);
                         driver.tap("confirm_btn").settle();
                     }});
    pages.push_back({"auction/mine", [](testing::Driver& driver) {
                         openSellDialog(driver);
                         driver.tap("confirm_btn").settle();
                         // Up to here the steps are those of auction/sold. What the sale left open
                         // is closed first, so that the next tap reaches the house's own label.
                         driver.tap("exit_btn").settle();
                         driver.tap("mine_auction_label").settle();
                     }});
    pages.push_back({"auction/order_info", [](testing::Driver& driver) {
                         auto house = openHouse(driver);
                         // Added to the house rather than to the scene, so the order is shown over
                         // it.
                         house->addChild(AuctionOrderInfoLayer::createWithData(soldLot()));
                         driver.settle();
                     }});
}

} // namespace veruvu::gallery
