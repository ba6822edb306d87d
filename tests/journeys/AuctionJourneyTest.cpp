/*
 * Plays both sides of the auction house: listing, searching, buying, revoking and expiry, with
 * failed answers in between. A helper class does the tapping, and reads or edits the player's
 * holdings straight in the local store, so screen and ledger can be checked against each other. A
 * sale yields a code, the code leads to the lot's id, and the id names its row, which lets a test
 * follow one lot across lists and accounts. Login has to come first, since the ledger calls act on
 * whoever is logged in. Tests that need two accounts restart the app between them.
 */
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "host/Myself.h"
#include "host/Plaza.h"
#include "local/LocalCentre.h"
#include "local/store/Ledger.h"
#include "local/store/Store.h"
#include "local/web/LocalWebApi.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <functional>

namespace veruvu::testing {

namespace {

constexpr std::string_view kSeller = "veruvu";
constexpr std::string_view kBuyer = "veruvu2";
constexpr std::string_view kPassword = "veruvu123";
// Item ids. The same number names the package cell, so 2 gives "item_2", and selects the item in
// the ledger.
constexpr int kHorn = 2;
constexpr int kCounter = 3;
constexpr int kRenameCard = 27;
// How long a lot stays on sale: 72 hours, or 259200 seconds. At exactly this age it already counts
// as overdue.
constexpr UnixTime kLotSeconds = 72 * 3600;

/// A player of the auction house: logs in to one of the ready accounts, opens the house as its hall button
/// does, and goes on by taps.
class AuctionPlayer {
public:
    explicit AuctionPlayer(Driver& driver) : _driver(driver) {}

    // Login type, name and password are set before connectPlaza(), and the password goes through
    // getUserPassword() first. Returns the player so that openHouse() can be chained.
    AuctionPlayer& logIn(std::string_view account) {
        thePlazaController->setLoginType(ServiceString::GlobalDef::LoginType::LOGIN_T_USER_NAME);
        thePlazaController->setUserName(account);
        thePlazaController->setUserPwd(thePlazaController->getUserPassword(kPassword));
        thePlazaController->connectPlaza();
        _driver.wait(2);
        // Stops the test here when the login did not take, rather than letting later steps fail or
        // act on another player's holdings.
        if (theMyself->GetAccount() != account)
            throw DriverError(fmt::format("the login of {} failed", account));
        return *this;
    }
    // Starts from a blank scene, so the house is laid over nothing left from an earlier screen.
    // Needs a finished login.
    AuctionPlayer& openHouse() {
        _driver.showBlankScene();
        addToRunningScene(theScreenOpeners->auctionHouseLayer());
        _driver.settle();
        return *this;
    }
    /// Sells `count` of the item from the package page at the typed price, and copies the new code.
    std::string sell(int itemId, int count, std::string_view price) {
        // The label is tapped only when it is showing.
        if (_driver.isShown("mine_package_label"))
            _driver.tap("mine_package_label").settle();
        tapIn(fmt::format("item_{}", itemId), "auction_btn");
        _driver.settle();
        // The dialog starts at a count of one, so the loop starts there too: a count of 2 takes
        // one tap, a count of 1 takes none.
        for (int more = 1; more < count; ++more)
            _driver.tap("add_btn");
        _driver.tap("price_edit").type(price).press(EditKey::Return);
        _driver.tap("confirm_btn").settle();
        // The code is read before the copy button is tapped. The clipboard then carries the same
        // code after "->", which is what the paste button looks for.
        auto code = _driver.textOf("order_text");
        _driver.tap("copy_order_btn").settle();
        return code;
    }
    /// Sells one of the item at the typed price; gives the name of the new lot's row.
    std::string sellOne(int itemId, std::string_view price) {
        // Goes from code to id to row name: a lot with the id 7 gives "lot_7".
        return fmt::format("lot_{}", lotOf(sell(itemId, 1, price)));
    }
    /// Taps a button of one row or cell of a list.
    void tapIn(std::string_view row, std::string_view button) {
        // Rows repeat the same button names, so the button is looked up inside its row and tapped
        // by position, not by its name alone.
        auto& target = _driver.shown(row).find(button);
        _driver.tapAt(target.worldBox().centre());
    }
    bool rowShows(std::string_view row, std::string_view mark) const {
        return _driver.shown(row).find(mark).isShown();
    }
    // Read from the ledger and not from the screen, so it can confirm or contradict what the
    // package page shows.
    std::int64_t held(int itemId) const {
        return ledger([&](auto& l, auto& t) { return l.itemCount(t, me(), itemId); });
    }
    std::int64_t wealth() const {
        return ledger([&](auto& l, auto& t) { return l.balance(t, me(), local::Purse::Wealth); });
    }
    /// Leaves exactly so much in the wallet, as games or purchases elsewhere would.
    void keepInWallet(Amount amount) {
        // Posts the difference, not the amount: to leave 12000 of a wallet of 20000 it posts
        // -8000. The balance is read in a transaction of its own, before the posting starts.
        const auto change = amount - wealth();
        ledger([&](auto& l, auto& t) {
            if (!l.post(t, me(), {{local::Purse::Wealth, change}}, "test"))
                throw DriverError("the wallet cannot pay that");
            // The value is not used; ledger() needs something to return.
            return change;
        });
        _driver.settle();
    }
    /// Changes how many of an item the player holds, as a purchase or a game would.
    void changeHeld(int itemId, Amount delta) {
        // A negative delta takes items away. A refused change throws, so the test does not go on
        // with a package it did not ask for.
        ledger([&](auto& l, auto& t) {
            if (!l.changeItem(t, me(), itemId, delta, "test"))
                throw DriverError("the package cannot give that");
            return delta;
        });
        _driver.settle();
    }
    /// Empties the player's package.
    void emptyPackage() {
        // The rows are collected first and changed after this transaction has ended, because
        // changeHeld() opens one of its own and settles the driver. A row with a count of 3
        // becomes a delta of -3.
        const auto rows = _driver.app().localCentre().store().transact([&](local::Transaction& transaction) {
            return transaction.rows("SELECT item_id, count FROM items WHERE user_id = ? AND count > 0",
                                    {me()});
        });
        for (const auto& row : rows)
            changeHeld(static_cast<int>(row.integer(0)), -row.integer(1));
    }
    /// The first row of the search list whose price reads so.
    std::string rowPriced(std::string_view price) const {
        // Compares the printed text, so a price of 12000 has to be asked for as "1.20万". Throws
        // when no row matches, so callers never get an empty name.
        auto& list = _driver.shown<ListView>("auction_list");
        for (int at = 0; at < list.itemCount(); ++at)
            if (list.item(at).find<Label>("price_text").text() == price)
                return list.item(at).name();
        throw DriverError(fmt::format("no lot is priced {}", price));
    }
    /// The id of the lot of that code.
    std::int64_t lotOf(std::string_view code) const {
        // Expects a code that a sale has returned, since the row is used without asking whether
        // one was found.
        return _driver.app().localCentre().store().transact([&](local::Transaction& transaction) {
            return transaction.row("SELECT id FROM auction_lots WHERE code = ?", {std::string(code)})
                ->integer(0);
        });
    }

private:
    // Looked up on every call, so after a restart and a new login the same player object works on
    // the new account.
    static UserId me() { return theMyself->GetId(); }
    // Runs `read` with the ledger and an open transaction, and hands back its result as a 64-bit
    // number. Posting goes through here as well as reading, although the method is const.
    template <class F>
    std::int64_t ledger(F read) const {
        auto& centre = _driver.app().localCentre();
        return centre.store().transact(
            [&](local::Transaction& transaction) { return read(centre.ledger(), transaction); });
    }

    // Held by reference: the driver must outlive the player, which is why the tests declare it
    // first.
    Driver& _driver;
};

} // namespace

TEST(AuctionJourney, ALotListedByOneAccountIsFoundAndBoughtByAnother) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kSeller).openHouse();
    const auto sellerHorns = player.held(kHorn);
    const auto sellerWealth = player.wealth();
    // The price is for the whole lot: two horns change hands for 15000 in all.
    const auto code = player.sell(kHorn, 2, "15000");
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(player.held(kHorn), sellerHorns - 2) << "the house holds the lot's items";
    EXPECT_NE(driver.shell().clipboard.find("->" + code), std::string::npos) << "the paste button finds it";
    EXPECT_EQ(driver.textOf("count"), std::to_string(sellerHorns - 2)) << "the package shows what is left";
    // Kept in a variable and put back after the restart, so the buyer pastes exactly what the
    // seller copied.
    const auto copied = driver.shell().clipboard;

    driver.restartApp();
    player.logIn(kBuyer).openHouse();
    const auto buyerWealth = player.wealth();
    const auto buyerHorns = player.held(kHorn);
    // Taken while the buyer is logged in, because theMyself describes the seller by the time the
    // name is compared.
    const auto buyerName = theMyself->GetNickname();
    driver.shell().clipboard = copied;
    driver.tap("paste_btn").settle();
    EXPECT_EQ(driver.textOf("order_number_textfield"), code);
    const auto row = fmt::format("lot_{}", player.lotOf(code));
    ASSERT_TRUE(driver.isShown(row));
    // 万 stands for ten thousand, so 15000 reads as 1.50.
    EXPECT_EQ(driver.textOf("price_text"), "1.50万");
    player.tapIn(row, "buy_btn");
    driver.settle();
    driver.tap("confirm_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_AUCTION_BUY_PROPS_SUCCESS));
    EXPECT_FALSE(driver.isShown(row)) << "the bought lot leaves the list";
    EXPECT_EQ(player.wealth(), buyerWealth - 15000);
    EXPECT_EQ(theMyself->GetWealth(), player.wealth()) << "the wallet follows the ledger";
    EXPECT_EQ(player.held(kHorn), buyerHorns + 2);

    driver.tap("mine_auction_label").settle();
    // One lot, one row name, two views: the buyer sees it as a purchase, and the seller later sees
    // it as sold.
    EXPECT_TRUE(player.rowShows(row, "state_purchase"));
    player.tapIn(row, "details_btn");
    driver.settle();
    // The details name the other party, so the buyer reads "seller" here and the seller reads
    // "purchaser" below.
    EXPECT_EQ(driver.textOf("seller_tip"), std::string(ClientString::STRING_AUCTION_TRADER_SELLER) + "：");
    driver.tap("confirm_btn").settle();

    driver.restartApp();
    player.logIn(kSeller).openHouse();
    // The seller receives the full price, with nothing held back by the house.
    EXPECT_EQ(player.wealth(), sellerWealth + 15000);
    driver.tap("mine_auction_label").settle();
    EXPECT_TRUE(player.rowShows(row, "state_sold"));
    EXPECT_FALSE(player.rowShows(row, "revoke_btn"));
    player.tapIn(row, "details_btn");
    driver.settle();
    EXPECT_EQ(driver.textOf("seller_tip"), std::string(ClientString::STRING_AUCTION_TRADER_PURCHASER) + "：");
    EXPECT_EQ(driver.textOf("seller_id_tip"),
              std::string(ClientString::STRING_AUCTION_TRADER_PURCHASER) + "ID：");
    EXPECT_EQ(driver.textOf("seller_text"), buyerName) << "the buyer";
    // Here the number and its unit are separate widgets: the text holds 1.50 and a picture
    // supplies the 万.
    EXPECT_EQ(driver.textOf("pay_amount_text"), "1.50");
    EXPECT_TRUE(driver.isShown("wan_img"));
    driver.checkLog();
}

TEST(AuctionJourney, TwoRevocationsUnderWayEachMarkTheirOwnRowAndTheItemsComeBack) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kSeller).openHouse();
    // Both counts are taken before the sales, so that getting back to them proves the items
    // returned.
    const auto counters = player.held(kCounter);
    const auto horns = player.held(kHorn);
    const auto first = player.sellOne(kCounter, "30000");
    const auto second = player.sellOne(kHorn, "30000");
    driver.tap("mine_auction_label").settle();
    ASSERT_TRUE(player.rowShows(first, "state_selling"));

    auto& faults = driver.app().localCentre().web().faults();
    // Holds the first answer back until the second revocation has been asked for, so each answer
    // has to find its own row.
    faults.delay("/v2/Auction/ItemCancel", 1, 2);
    player.tapIn(first, "revoke_btn");
    driver.tap("msgbox_ok_btn");
    player.tapIn(second, "revoke_btn");
    driver.tap("msgbox_ok_btn").settle();
    for (const auto& row : {first, second}) {
        EXPECT_TRUE(player.rowShows(row, "state_overdue")) << row;
        EXPECT_FALSE(player.rowShows(row, "state_selling")) << row;
        EXPECT_FALSE(player.rowShows(row, "revoke_btn")) << row;
    }
    EXPECT_EQ(player.held(kCounter), counters);
    EXPECT_EQ(player.held(kHorn), horns);
    driver.checkLog();
}

TEST(AuctionJourney, AnExpiredLotGoesBackToTheSeller) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kSeller).openHouse();
    const auto cards = player.held(kRenameCard);
    const auto row = player.sellOne(kRenameCard, "900000");
    EXPECT_EQ(player.held(kRenameCard), cards - 1);

    // The clock moves by the lot's whole life once it is listed, which brings it to its expiry
    // without waiting.
    driver.clock().advance(kLotSeconds);
    driver.tap("mine_auction_label").settle();
    EXPECT_TRUE(player.rowShows(row, "state_overdue")) << "a lot at its expiry is overdue";
    EXPECT_FALSE(player.rowShows(row, "revoke_btn"));
    EXPECT_EQ(player.held(kRenameCard), cards) << "the item is back in the package";
    driver.tap("mine_package_label").settle();
    EXPECT_TRUE(driver.isShown(fmt::format("item_{}", kRenameCard)));
    driver.checkLog();
}

TEST(AuctionJourney, AShortWalletOffersARechargeAndBuysNothing) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kBuyer).openHouse();
    driver.tap("search_btn").settle();
    const auto wealth = player.wealth();
    auto& list = driver.shown<ListView>("auction_list");
    // The first row is used next, so an empty list has to end the test here.
    ASSERT_GT(list.itemCount(), 0);
    // The traders' first lot costs more than a newcomer's wallet.
    player.tapIn(list.item(0).name(), "buy_btn");
    driver.settle();
    driver.tap("confirm_btn").settle();
    EXPECT_TRUE(driver.showsText(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE));
    // Declining the recharge ends the purchase too, and the wallet must read as it did before.
    driver.tap("msgbox_cancel_btn").settle();
    EXPECT_FALSE(driver.isShown("exit_btn")) << "the purchase dialog closes";
    EXPECT_EQ(player.wealth(), wealth);
    driver.checkLog();
}

TEST(AuctionJourney, AnAnswerWithoutDataIsAFailedPurchaseAndClosingMidRequestReleasesTheIndicator) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kBuyer).openHouse();
    driver.tap("search_btn").settle();
    const auto wealth = player.wealth();
    auto& faults = driver.app().localCentre().web().faults();
    // The request reaches the centre but its answer is unusable, so the client has to report a
    // failure whatever the centre did.
    faults.garble("/v2/Auction/BuyProps");
    const auto rows = driver.shown<ListView>("auction_list").itemCount();
    ASSERT_GT(rows, 0) << "an empty code shows the traders' lots";
    auto& list = driver.shown<ListView>("auction_list");
    // Picks the lot by its printed price of 12000. The name stays empty when there is none, which
    // the assertion below catches.
    std::string affordable;
    for (int at = 0; at < rows; ++at)
        if (list.item(at).find<Label>("price_text").text() == "1.20万")
            affordable = list.item(at).name();
    ASSERT_FALSE(affordable.empty()) << "a trader sells something a newcomer can pay";
    player.tapIn(affordable, "buy_btn");
    driver.settle();
    driver.tap("confirm_btn").settle(1);
    EXPECT_TRUE(driver.showsText(ClientString::STRING_AUCTION_BUY_PROPS_FAIL));
    EXPECT_FALSE(driver.isShown("confirm_btn")) << "the purchase dialog closes";
    EXPECT_EQ(driver.shown<ListView>("auction_list").itemCount(), rows) << "the row stays";

    faults.delay("/v2/Auction/UserAuctionItems", 5);
    // A wait of 0.2 seconds ends well inside the delay of five, so the indicator is still up when
    // the house is closed.
    driver.tap("mine_package_label").wait(0.2);
    ASSERT_TRUE(driver.isShown("WaitingLayer"));
    driver.back();
    EXPECT_FALSE(driver.isShown("WaitingLayer")) << "released as the house closes";
    driver.settle();
    EXPECT_FALSE(driver.isShown("bg_img"));
    // The centre may have booked the purchase although its answer was spoilt, so the wallet may be
    // down by the lot's 12000. An unchanged wallet passes as well.
    EXPECT_GE(player.wealth(), wealth - 50000) << "at most the one lot was paid for";
}

TEST(AuctionJourney, ALotPricedAtTheWholeWalletIsBoughtWithoutARecharge) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kBuyer).openHouse();
    driver.tap("search_btn").settle();
    const auto row = player.rowPriced("1.20万");
    // Sets the edge case: a wallet of exactly the price must be enough, and the purchase leaves
    // zero.
    player.keepInWallet(12000);
    player.tapIn(row, "buy_btn");
    driver.settle();
    driver.tap("confirm_btn").settle(1);
    EXPECT_FALSE(driver.showsText(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE));
    EXPECT_TRUE(driver.showsText(ClientString::STRING_AUCTION_BUY_PROPS_SUCCESS));
    EXPECT_EQ(player.wealth(), 0);
    EXPECT_EQ(theMyself->GetWealth(), 0) << "the wallet follows the ledger";
    driver.checkLog();
}

TEST(AuctionJourney, ASearchThatFindsNothingToastsWhyAndKeepsTheRowsFoundEarlier) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kBuyer).openHouse();
    driver.tap("search_btn").settle();
    // This first search, made without a code, gives the rows that the failing searches below must
    // leave in place.
    const auto rows = driver.shown<ListView>("auction_list").itemCount();
    ASSERT_GT(rows, 0);
    auto& faults = driver.app().localCentre().web().faults();
    struct Case {
        std::string_view fault;
        std::string_view toast;
    };
    // In the first case the search succeeds but finds nothing, so the client's own text appears.
    // In the second the centre refuses, and its text must be shown as it came.
    for (const auto& [fault, toast] : {
             Case{"", ClientString::STRING_AUCTION_SEARCH_NO_ITEM},
             Case{"拍卖行正在盘点，请稍后再来", "拍卖行正在盘点，请稍后再来"},
         }) {
        if (!fault.empty())
            faults.refuse("/v2/Auction/AuctionItemsOrder", std::string(fault));
        driver.tap("order_number_textfield").type("ZZ999999").press(EditKey::Return);
        driver.tap("search_btn").settle(1);
        EXPECT_TRUE(driver.showsText(toast)) << toast;
        EXPECT_EQ(driver.shown<ListView>("auction_list").itemCount(), rows) << toast;
        EXPECT_FALSE(driver.isShown("WaitingLayer")) << toast;
        // Lets the toast go before the next case looks for its own.
        driver.wait(4);
    }
    driver.checkLog();
}

TEST(AuctionJourney, ARefusedOrFailedRevocationLeavesTheLotOnSale) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kSeller).openHouse();
    const auto horns = player.held(kHorn);
    const auto row = player.sellOne(kHorn, "30000");
    driver.tap("mine_auction_label").settle();
    auto& faults = driver.app().localCentre().web().faults();
    struct Case {
        // A function, because each case arms a different kind of fault, and does so only when its
        // turn comes.
        std::function<void()> fault;
        std::string_view toast;
        bool revoked; // the centre did revoke, though its answer was lost
    };
    // The order matters, since all cases use the same lot. The refusals come first, while it is
    // still on sale; from the garbled answer on, the centre has revoked it and the horn is back.
    const std::vector<Case> cases{
        {[&] { faults.refuse("/v2/Auction/ItemCancel", "这件拍卖品正在交易中"); }, "这件拍卖品正在交易中",
         false},
        {[&] { faults.refuse("/v2/Auction/ItemCancel", ""); }, ClientString::STRING_AUCTION_REVOKE_FAIL_MSG,
         false},
        {[&] { faults.garble("/v2/Auction/ItemCancel"); }, ClientString::STRING_AUCTION_REVOKE_FAIL_MSG,
         true},
        {[&] { faults.failWith("/v2/Auction/ItemCancel", 500); },
         ClientString::STRING_AUCTION_REVOKE_FAIL_MSG, true},
    };
    for (const auto& [fault, toast, revoked] : cases) {
        fault();
        // The button can be tapped in every round because a failed answer leaves the row as it
        // was, even after the centre has revoked the lot.
        player.tapIn(row, "revoke_btn");
        driver.tap("msgbox_ok_btn").settle(1);
        EXPECT_TRUE(driver.showsText(toast)) << toast;
        // Without a success the row keeps its state until the next fetch.
        EXPECT_TRUE(player.rowShows(row, "state_selling")) << toast;
        EXPECT_TRUE(player.rowShows(row, "revoke_btn")) << toast;
        EXPECT_FALSE(player.rowShows(row, "state_overdue")) << toast;
        // With 5 horns at the start, the two refusals leave 4 and the two lost answers leave 5.
        // The last round must not return the horn a second time.
        EXPECT_EQ(player.held(kHorn), revoked ? horns : horns - 1) << toast;
        driver.wait(4);
    }
    // Leaving the page and coming back makes it fetch again.
    driver.tap("auction_house_label").tap("mine_auction_label").settle();
    EXPECT_TRUE(player.rowShows(row, "state_overdue")) << "the next fetch shows the truth";
    driver.checkLog();
}

TEST(AuctionJourney, ARefusedSaleKeepsTheSellDialogOpenToTryAgain) {
    Driver driver;
    AuctionPlayer player(driver);
    player.logIn(kSeller).openHouse();
    const auto horns = player.held(kHorn);
    driver.tap("mine_package_label").settle();
    player.tapIn(fmt::format("item_{}", kHorn), "auction_btn");
    driver.settle();
    // Armed once the dialog is open, so it meets the sale itself. No price is typed: the one that
    // the dialog opens with is used in both tries.
    driver.app().localCentre().web().faults().refuse("/v2/Auction/ItemAuction", "今天的上架次数已用完");
    driver.tap("confirm_btn").settle();
    EXPECT_EQ(driver.textOf("msgbox_text"), "今天的上架次数已用完");
    driver.tap("msgbox_ok_btn").settle();
    EXPECT_TRUE(driver.isShown("price_text")) << "the sell dialog stays";
    // A refused sale must not take the item; only the second try lowers the count, and by one.
    EXPECT_EQ(player.held(kHorn), horns);

    driver.tap("confirm_btn").settle();
    EXPECT_TRUE(driver.isShown("order_text")) << "the second try is sold";
    EXPECT_EQ(player.held(kHorn), horns - 1);
    driver.checkLog();
}

TEST(AuctionJourney, AnEmptyPackageShowsTheTipUntilAFetchBringsItems) {
    Driver driver;
    AuctionPlayer player(driver);
    // Not chained with openHouse() here: emptying the package needs the login, but has to be done
    // before the house opens.
    player.logIn(kSeller);
    player.emptyPackage();
    player.openHouse();
    driver.tap("mine_package_label").settle();
    EXPECT_TRUE(driver.isShown("tip"));
    EXPECT_EQ(driver.shown<ScrollView>("item_list").children().size(), 0u);

    // This changes the ledger behind the page. Going to another tab and back is what fetches the
    // new items.
    player.changeHeld(kHorn, 2);
    driver.tap("auction_house_label").tap("mine_package_label").settle();
    EXPECT_FALSE(driver.isShown("tip"));
    // The horn is the only item in the package, so "count" can only be its cell.
    EXPECT_EQ(driver.textOf("count"), "2");
    driver.checkLog();
}

} // namespace veruvu::testing
