/*
 * Runs the auction house on a real store in a temporary folder, with a clock that the tests move
 * by hand. Players list, search, buy and revoke through the same web calls a client makes, while
 * wallets and items are read from the ledger to see what really changed hands. Expiry and the
 * computer traders' purchases depend on the clock, and the traders buy when the house is swept.
 * Lots are found by their code but bought and revoked by their id, so most tests search first.
 */
#include "base/Json.h"
#include "local/store/Crypto.h"
#include "local/store/Users.h"
#include "local/web/AuctionServices.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace veruvu::local {

namespace {

using HallConstants::AuctionItemState;

constexpr int kCounter = 3;
constexpr int kHorn = 2;
constexpr Amount kStartWealth = 20000;

/// The auction house on a store of its own, with two players and one computer trader.
class AuctionHouseTest : public ::testing::Test {
protected:
    // The random part of the name keeps tests that run at the same time out of each other's store.
    AuctionHouseTest() : _folder(std::filesystem::temp_directory_path() / ("auction-" + randomHex(6))) {
        // Bound before the store and the house are built, so that they start on the test's time.
        scope.bind(theClock, clock);
        catalogue.items[kCounter] = ItemPrototype{.itemId = kCounter, .name = "记牌器", .price = 10000};
        catalogue.items[kHorn] = ItemPrototype{.itemId = kHorn, .name = "大喇叭", .price = 20000};
        store = std::make_unique<Store>(_folder / "centre.db");
        ledger = std::make_unique<Ledger>([](const LedgerPush&) {});
        // Every new user starts with 20000 and two counters; the expected amounts in the tests
        // count from there.
        users = std::make_unique<Users>(
            *ledger, StarterKit{.wealth = kStartWealth, .items = {{.itemId = kCounter, .count = 2}}});
        // A trader buys a lot only after ten minutes and at no more than 150% of the shop price.
        AuctionRules rules{.lotHours = 72, .maxLiveLots = 20, .buyer = {.waitMinutes = 10, .fairShare = 150}};
        rules.traders.push_back({.nickname = "老掌柜",
                                 .wealth = 1'000'000,
                                 .stock = {{.itemId = kHorn, .count = 10}},
                                 .lots = {{.itemId = kHorn, .count = 2, .price = 50000}}});
        // The house works on the fixture's own catalogue, so an item erased there is gone for the
        // house too. It uses the store, ledger and users as well, which are declared before it and
        // so outlive it.
        house = std::make_unique<AuctionHouse>(AuctionDeps{*store, *ledger, *users, catalogue}, rules);
        seller = newUser();
        buyer = newUser();
    }
    ~AuctionHouseTest() override { std::filesystem::remove_all(_folder); }

    UserId newUser() {
        return store->transact([&](Transaction& t) { return users->guest(t, randomHex(8)); });
    }
    static Json call(const HttpResponse& response) { return *parseJson(response.body); }
    static WebCall by(UserId user, std::map<std::string, std::string, std::less<>> fields = {}) {
        return {.fields = std::move(fields), .user = user};
    }
    /// The new lot's code, or the refusal's message.
    std::string list(UserId user, int itemId, Amount count, Amount price) {
        const auto answer = call(house->list(by(user, {{"ItemId", std::to_string(itemId)},
                                                       {"AuctionCount", std::to_string(count)},
                                                       {"Price", std::to_string(price)}})));
        // Both outcomes are strings; a code is told from a refusal by its "VR" at the start.
        return answer["IsSuccess"] ? answer["ItemAuctionCode"].get<std::string>()
                                   : answer["Message"].get<std::string>();
    }
    Json found(UserId user, std::string_view code) {
        return call(house->search(by(user, {{"AuctionCode", std::string(code)}})))["Records"];
    }
    Json buy(UserId user, std::int64_t lot) {
        return call(house->buy(by(user, {{"AuctionId", std::to_string(lot)}})));
    }
    Amount wealth(UserId user) {
        return store->transact([&](Transaction& t) { return ledger->balance(t, user, Purse::Wealth); });
    }
    Amount held(UserId user, int itemId) {
        return store->transact([&](Transaction& t) { return ledger->itemCount(t, user, itemId); });
    }

    testing::FakeClock clock;
    ServiceScope scope;
    Path _folder;
    Catalogue catalogue;
    std::unique_ptr<Store> store;
    std::unique_ptr<Ledger> ledger;
    std::unique_ptr<Users> users;
    std::unique_ptr<AuctionHouse> house;
    UserId seller = 0;
    UserId buyer = 0;
};

} // namespace

TEST_F(AuctionHouseTest, TheHouseHoldsTheItemsUntilTheLotIsSoldOnce) {
    const auto code = list(seller, kCounter, 2, 15000);
    // The items leave the seller when the lot is listed, not when it is sold, so they cannot be
    // listed or used twice.
    EXPECT_EQ(held(seller, kCounter), 0);
    const auto lots = found(buyer, code);
    ASSERT_EQ(lots.size(), 1u);
    const auto lot = lots[0]["ItemAuctionId"].get<std::int64_t>();
    EXPECT_EQ(lots[0]["AuctionPrice"], 15000);

    EXPECT_EQ(buy(seller, lot)["IsSuccess"], false) << "nobody buys their own lot";
    EXPECT_EQ(buy(buyer, lot)["IsSuccess"], true);
    EXPECT_EQ(wealth(buyer), kStartWealth - 15000);
    // The seller gets the full price; the house keeps no part of it.
    EXPECT_EQ(wealth(seller), kStartWealth + 15000);
    EXPECT_EQ(held(buyer, kCounter), 2 + 2);
    EXPECT_EQ(buy(buyer, lot)["IsSuccess"], false) << "a lot is sold once";
    EXPECT_EQ(wealth(buyer), kStartWealth - 15000);
    EXPECT_TRUE(found(buyer, code).empty());

    // A sold lot is gone from the search but stays in its seller's own list, with the buyer named.
    const auto mine = call(house->mine(by(seller)))["Records"];
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["AuctionStatus"], AuctionItemState::AUCTION_ITEM_STATE_SOLD);
    EXPECT_EQ(mine[0]["DealerId"], buyer);
}

TEST_F(AuctionHouseTest, RefusedListingsAndPurchasesChangeNothing) {
    // In turn: no items, far more than are held, no price, one more than the two held, and an item
    // that is not in the catalogue.
    for (const auto& [itemId, count, price] : {std::tuple{kCounter, 0, 100},
                                               {kCounter, 100, 100},
                                               {kCounter, 1, 0},
                                               {kCounter, 3, 100},
                                               {99, 1, 100}})
        EXPECT_FALSE(list(seller, itemId, count, price).starts_with("VR")) << count << " at " << price;
    EXPECT_EQ(held(seller, kCounter), 2);

    // One more than the buyer's wallet holds: 20001 against 20000.
    const auto code = list(seller, kCounter, 1, kStartWealth + 1);
    const auto lot = found(buyer, code)[0]["ItemAuctionId"].get<std::int64_t>();
    EXPECT_EQ(buy(buyer, lot)["IsSuccess"], false) << "too little in the wallet";
    EXPECT_EQ(wealth(buyer), kStartWealth);
    EXPECT_EQ(held(buyer, kCounter), 2);
    EXPECT_EQ(call(house->revoke(by(buyer, {{"AuctionId", std::to_string(lot)}})))["IsSuccess"], false)
        << "only the seller revokes";
    // This also shows that the refused purchase and the stranger's attempt left the lot on sale.
    EXPECT_EQ(call(house->revoke(by(seller, {{"AuctionId", std::to_string(lot)}})))["IsSuccess"], true);
    EXPECT_EQ(held(seller, kCounter), 2);
    EXPECT_EQ(call(house->revoke(by(seller, {{"AuctionId", std::to_string(lot)}})))["IsSuccess"], false)
        << "a lot comes back once";
    // Checked again, as a second revoke that paid out would make it three.
    EXPECT_EQ(held(seller, kCounter), 2);
}

TEST_F(AuctionHouseTest, ALotComesBackAtItsExpiryAndCanNoLongerBeBought) {
    const auto code = list(seller, kCounter, 1, 100);
    const auto lot = found(buyer, code)[0]["ItemAuctionId"].get<std::int64_t>();
    // Exactly the lot's 72 hours: at the moment of expiry it can already no longer be bought. No
    // sweep is called, so the item is back after the attempt to buy alone.
    clock.advance(72 * kSecondsPerHour);
    EXPECT_EQ(buy(buyer, lot)["IsSuccess"], false);
    EXPECT_EQ(held(seller, kCounter), 2);
    EXPECT_EQ(call(house->mine(by(seller)))["Records"][0]["AuctionStatus"],
              AuctionItemState::AUCTION_ITEM_STATE_CANCEL);
}

TEST_F(AuctionHouseTest, ComputerTradersShowTheirLotsAndBuyFairOnesAfterAWhile) {
    const auto shown = found(buyer, "");
    ASSERT_EQ(shown.size(), 1u) << "an empty code shows the traders' lots";
    EXPECT_EQ(shown[0]["AuctioneerNickname"], "老掌柜");
    EXPECT_EQ(buy(buyer, shown[0]["ItemAuctionId"].get<std::int64_t>())["IsSuccess"], false)
        << "50000 is more than the wallet";

    list(seller, kCounter, 1, 15000); // at most 150% of the shop's 10000
    list(seller, kCounter, 1, 15001); // too dear for a trader
    // Nine of the ten minutes, so even the fair lot has to be passed over in this sweep.
    clock.advance(9 * kSecondsPerMinute);
    house->sweep();
    EXPECT_EQ(wealth(seller), kStartWealth) << "traders wait before they buy";
    clock.advance(kSecondsPerMinute);
    house->sweep();
    // Only the lot at 15000 is paid for; the one a single point dearer stays.
    EXPECT_EQ(wealth(seller), kStartWealth + 15000);
    const auto mine = call(house->mine(by(seller)))["Records"];
    ASSERT_EQ(mine.size(), 2u);
    // The newest lot comes first, so the dear one, listed second, is at the front.
    EXPECT_EQ(mine[0]["AuctionStatus"], AuctionItemState::AUCTION_ITEM_STATE_SELLING);
    EXPECT_EQ(mine[1]["AuctionStatus"], AuctionItemState::AUCTION_ITEM_STATE_SOLD);
}

TEST_F(AuctionHouseTest, ALotOfAnItemThatLeftTheCatalogueStillExpiresAndLeavesTheHouseOpen) {
    list(seller, kCounter, 1, 100);
    // The centre's content drops the item while the lot is on sale, as after an update of its files.
    catalogue.items.erase(kCounter);
    // The traders' waiting time is over and the price of 100 is low, so the sweep has to deal with
    // the lot whose item has no shop price any more.
    clock.advance(10 * kSecondsPerMinute);
    EXPECT_NO_THROW(house->sweep()) << "the traders pass over the lot";
    EXPECT_EQ(call(house->mine(by(seller)))["Records"][0]["AuctionStatus"],
              AuctionItemState::AUCTION_ITEM_STATE_SELLING);
    EXPECT_EQ(found(buyer, "").size(), 1u) << "the house still answers";
    // Counted on top of the ten minutes, which takes the lot past its expiry.
    clock.advance(72 * kSecondsPerHour);
    house->sweep();
    EXPECT_EQ(held(seller, kCounter), 2) << "the item goes back all the same";
}

} // namespace veruvu::local
