#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

/// One lot that a computer trader keeps on sale.
struct TraderLot {
    int itemId = 0;
    Amount count = 0;
    Amount price = 0;

    VERUVU_FIELDS(itemId, count, price)
};

struct TraderStock {
    int itemId = 0;
    Amount count = 0;

    VERUVU_FIELDS(itemId, count)
};

/// A computer player of the auction house: what it starts with and what it keeps on sale.
struct AuctionTrader {
    std::string nickname;
    Amount wealth = 0;
    std::vector<TraderStock> stock;
    std::vector<TraderLot> lots;

    VERUVU_FIELDS(nickname, wealth, stock, lots)
};

/// When a computer trader buys a player's lot: once it has been on sale so long, and when its price is at
/// most this share, in percent, of what the shop asks for the same items.
struct AuctionBuyerRules {
    int waitMinutes = 10;
    int fairShare = 150;

    VERUVU_FIELDS(waitMinutes, fairShare)
};

/// The auction house's content, from res/local/auction.json.
struct AuctionRules {
    int lotHours = 72;
    int maxLiveLots = 20;
    std::vector<AuctionTrader> traders;
    AuctionBuyerRules buyer;

    VERUVU_FIELDS(lotHours, maxLiveLots, traders, buyer)
};

/// Throws, naming the file, when it is missing or malformed.
AuctionRules loadAuctionRules();

/// What the auction house works on; the clock is read at each request.
struct AuctionDeps {
    Store& store;
    Ledger& ledger;
    Users& users;
    const Catalogue& catalogue;
};

/// The auction house. A listed lot's items leave the seller's package and are held by the house until the
/// lot is sold, revoked or expires; a sale moves the price from buyer to seller through the ledger, all in
/// one transaction. Each request first returns what has expired and lets the computer traders act.
class AuctionHouse {
public:
    AuctionHouse(AuctionDeps deps, AuctionRules rules);

    /// Lots on sale of that code; an empty code shows the computer traders' lots.
    HttpResponse search(const WebCall& call);
    /// The caller's lots, sold, bought, on sale or revoked, newest first.
    HttpResponse mine(const WebCall& call);
    /// The items that the caller may put up for auction.
    HttpResponse package(const WebCall& call);
    HttpResponse list(const WebCall& call);
    HttpResponse revoke(const WebCall& call);
    HttpResponse buy(const WebCall& call);

    /// Returns expired lots and lets the traders buy and list; each request does this first.
    void sweep();

    static constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS auction_lots (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL UNIQUE,
    seller_id INTEGER NOT NULL REFERENCES users(id),
    item_id INTEGER NOT NULL,
    count INTEGER NOT NULL CHECK (count > 0),
    price INTEGER NOT NULL CHECK (price > 0),
    status INTEGER NOT NULL,
    listed_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    buyer_id INTEGER REFERENCES users(id),
    dealt_at INTEGER
);
CREATE INDEX IF NOT EXISTS auction_lots_by_seller ON auction_lots (seller_id);
CREATE TABLE IF NOT EXISTS auction_traders (
    slot INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id)
);
)sql";

    /// One row of the lots' table.
    struct Lot;

private:
    void ensureTraders(Transaction& transaction);
    void expire(Transaction& transaction, UnixTime now);
    void tradersBuy(Transaction& transaction, UnixTime now);
    void tradersList(Transaction& transaction, UnixTime now);
    /// Takes the items into the house's keeping; nothing when the seller holds too few.
    std::optional<std::string> listLot(Transaction& transaction, UserId seller, int itemId, Amount count,
                                       Amount price, UnixTime now);
    /// The refusal's text, or nothing when the lot changed hands.
    std::optional<std::string_view> sell(Transaction& transaction, const Lot& lot, UserId buyer,
                                         UnixTime now);
    void giveBack(Transaction& transaction, const Lot& lot, std::string_view reason);
    Json recordOf(Transaction& transaction, const Lot& lot) const;
    std::string itemName(int itemId) const;

    AuctionDeps _deps;
    AuctionRules _rules;
};

/// The auction house's routes, and its tables.
void addAuctionService(WebRouter& router, const Centre& centre, AuctionRules rules);

} // namespace veruvu::local
