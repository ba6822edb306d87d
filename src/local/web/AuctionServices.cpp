/*
 * Runs an auction where players and house-run traders sell items for wealth. Each request first
 * calls sweep, which creates absent traders, ends expired lots, lets traders buy fairly priced
 * player lots and puts their own wares back on sale; there is no timer here, so time passes for
 * the market only when someone asks. Listing takes the items from the seller, and the lot row then
 * stands for them until sell hands them to a buyer or giveBack returns them. Both apply only to a
 * lot still in the selling state, and both move it out of that state.
 */
#include "local/web/AuctionServices.h"

#include "base/Clock.h"
#include "base/Json.h"
#include "engine/storage/Resources.h"
#include "local/store/Crypto.h"
#include "local/store/Users.h"

#include <fmt/chrono.h>

#include <stdexcept>

namespace veruvu::local {

namespace {

using HallConstants::AuctionItemState;

constexpr std::string_view kNoLot = "没有找到这件拍卖品";
constexpr std::string_view kNotOnSale = "这件拍卖品已经下架或售出了";
constexpr std::string_view kOwnLot = "不能购买自己的拍卖品";
constexpr std::string_view kShortOfWealth = "您的金蛋不足，无法购买";
constexpr std::string_view kNoItem = "没有这件道具";
constexpr std::string_view kTooFewItems = "道具数量不足，无法出售";
constexpr std::string_view kBadCount = "出售数量应为1到99";
constexpr std::string_view kBadPrice = "请填写正确的价格";
constexpr std::string_view kTooManyLots = "您上架的拍卖品太多了，请先等待售出或撤销";
constexpr std::string_view kNotYours = "只能撤销自己的拍卖品";
constexpr Amount kMaxCount = 99;
// Also bounds the fair price test in tradersBuy, where a lot's price is multiplied by 100: at most
// 999,999,999,900.
constexpr Amount kMaxPrice = 9'999'999'999;
// Upper case, which is why search raises the typed code before comparing.
constexpr std::string_view kCodeLetters = "VR";
/// Spreads lot numbers over the codes: a multiplier that is prime to a million gives each its own.
constexpr std::int64_t kCodeSpread = 7919;
constexpr std::int64_t kCodeOffset = 104729;
constexpr std::int64_t kCodeRange = 1'000'000;
constexpr int kTraderSecretBytes = 16;

// Lot::of reads these by position, so a column added, removed or moved here needs the same change
// there.
constexpr std::string_view kLotColumns =
    "id, code, seller_id, item_id, count, price, status, listed_at, expires_at, buyer_id, dealt_at";

} // namespace

// A copy of one row as it was when read. Selling or giving back updates the table but not this
// copy, so its status can be stale later in the same transaction.
struct AuctionHouse::Lot {
    std::int64_t id = 0;
    std::string code;
    UserId seller = 0;
    int itemId = 0;
    Amount count = 0;
    Amount price = 0;
    int status = 0;
    UnixTime listedAt = 0;
    UnixTime expiresAt = 0;
    std::optional<UserId> buyer;
    std::optional<UnixTime> dealtAt;

    // The braces fill the fields in declaration order from columns 0 to 8. The buyer and deal time
    // stay empty while their columns are NULL, as they are until a sale.
    static Lot of(const Row& row) {
        Lot lot{row.integer(0),
                row.text(1),
                row.integer(2),
                static_cast<int>(row.integer(3)),
                row.integer(4),
                row.integer(5),
                static_cast<int>(row.integer(6)),
                row.integer(7),
                row.integer(8)};
        if (!row.isNull(9))
            lot.buyer = row.integer(9);
        if (!row.isNull(10))
            lot.dealtAt = row.integer(10);
        return lot;
    }
};

namespace {

using Lot = AuctionHouse::Lot;

// The condition is pasted into the SQL, so it must be fixed text from this code; anything from a
// request goes in through the values, one for each question mark. It may end with an ORDER BY.
std::vector<Lot> lotsOf(Transaction& transaction, std::string_view where,
                        const std::vector<SqlValue>& values) {
    std::vector<Lot> lots;
    for (const auto& row :
         transaction.rows(fmt::format("SELECT {} FROM auction_lots WHERE {}", kLotColumns, where), values))
        lots.push_back(Lot::of(row));
    return lots;
}

// Lot 1 gives 7919 + 104729 = 112648, so VR112648. Lot 114 gives 1007495, which wraps to 7495 and
// is padded to VR007495. Codes repeat after a million lots, so the id, not the code, identifies a
// lot in revoke and buy.
std::string codeOf(std::int64_t id) {
    return fmt::format("{}{:06d}", kCodeLetters, (id * kCodeSpread + kCodeOffset) % kCodeRange);
}

// Uses the time zone of the machine that runs the centre, while a lot's expiry is sent as a raw
// number.
std::string shownTime(UnixTime time) {
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(static_cast<std::time_t>(time)));
}

std::string upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    for (auto& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

AuctionRules loadAuctionRules() {
    constexpr std::string_view kFile = "local/auction.json";
    const auto text = theResources->read(kFile);
    const auto json = text ? parseJson(*text) : std::nullopt;
    AuctionRules rules;
    if (!json || !readJson(*json, rules))
        throw std::runtime_error(fmt::format("the centre's content {} is missing or malformed", kFile));
    return rules;
}

// Adds the tables up front, since sweep queries them on the first request.
AuctionHouse::AuctionHouse(AuctionDeps deps, AuctionRules rules) : _deps(deps), _rules(std::move(rules)) {
    _deps.store.addTables(kSchema);
}

// The order of steps counts. Traders must exist before they can buy or list. Expiry comes before
// listing, so a trader's expired lot is no longer on sale and its returned items can be listed
// again without buying new stock.
void AuctionHouse::sweep() {
    _deps.store.transact([&](Transaction& transaction) {
        // One reading of the clock serves the steps below, so a lot cannot count as live in one
        // and expired in the next.
        const auto now = theClock->now();
        ensureTraders(transaction);
        expire(transaction, now);
        tradersBuy(transaction, now);
        tradersList(transaction, now);
    });
}

// Without a code the result holds the traders' lots alone; a player's lot is found just by its
// code, so the seller has to pass that on. Blanks around the code and lower case do not matter: "
// vr112648 " finds VR112648.
HttpResponse AuctionHouse::search(const WebCall& call) {
    sweep();
    const auto code = upper(trim(call.field("AuctionCode").value_or("")));
    const auto now = theClock->now();
    Json records = Json::array();
    _deps.store.transact([&](Transaction& transaction) {
        const auto lots =
            code.empty()
                ? lotsOf(
                      transaction,
                      "status = ? AND expires_at > ? AND seller_id IN (SELECT user_id FROM auction_traders) "
                      "ORDER BY id",
                      {std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_SELLING}, now})
                : lotsOf(transaction, "status = ? AND expires_at > ? AND code = ?",
                         {std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_SELLING}, now, code});
        for (const auto& lot : lots)
            records.push_back(recordOf(transaction, lot));
    });
    return WebReply::success({{"Records", records}});
}

// Covers lots the user sold or bought, whatever their status, newest first.
HttpResponse AuctionHouse::mine(const WebCall& call) {
    sweep();
    Json records = Json::array();
    _deps.store.transact([&](Transaction& transaction) {
        for (const auto& lot :
             lotsOf(transaction, "seller_id = ? OR buyer_id = ? ORDER BY id DESC", {*call.user, *call.user}))
            records.push_back(recordOf(transaction, lot));
    });
    return WebReply::success({{"Records", records}});
}

// Sweeps first, so items from a lot that has just expired are already back in the list.
HttpResponse AuctionHouse::package(const WebCall& call) {
    sweep();
    Json records = Json::array();
    _deps.store.transact([&](Transaction& transaction) {
        for (const auto& row : transaction.rows(
                 "SELECT item_id, count FROM items WHERE user_id = ? AND count > 0 ORDER BY item_id",
                 {*call.user})) {
            const int itemId = static_cast<int>(row.integer(0));
            // Items that left the catalogue are hidden here, and list refuses them as well.
            if (_deps.catalogue.items.contains(itemId))
                records.push_back(
                    {{"ItemId", itemId}, {"ItemName", itemName(itemId)}, {"ItemCount", row.integer(1)}});
        }
    });
    return WebReply::success({{"Records", records}});
}

HttpResponse AuctionHouse::list(const WebCall& call) {
    sweep();
    const auto itemId = call.integer("ItemId").value_or(0);
    const auto count = call.integer("AuctionCount").value_or(0);
    const auto price = call.integer("Price").value_or(0);
    if (!_deps.catalogue.items.contains(static_cast<int>(itemId)))
        return WebReply::refusal(kNoItem);
    if (count < 1 || count > kMaxCount)
        return WebReply::refusal(kBadCount);
    if (price < 1 || price > kMaxPrice)
        return WebReply::refusal(kBadPrice);
    // The two types tell the outcomes apart: an owned string is the new lot's code, a string_view
    // is a refusal.
    const auto outcome =
        _deps.store.transact([&](Transaction& transaction) -> std::variant<std::string, std::string_view> {
            const auto live =
                transaction.row("SELECT COUNT(*) FROM auction_lots WHERE seller_id = ? AND status = ?",
                                {*call.user, std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_SELLING}});
            // Sold, revoked and expired lots do not count. With a limit of 5, the fifth lot is
            // accepted and the sixth refused.
            if (live->integer(0) >= _rules.maxLiveLots)
                return kTooManyLots;
            auto code =
                listLot(transaction, *call.user, static_cast<int>(itemId), count, price, theClock->now());
            if (!code)
                return kTooFewItems;
            return *code;
        });
    if (const auto* refusal = std::get_if<std::string_view>(&outcome))
        return WebReply::refusal(*refusal);
    return WebReply::success({{"ItemAuctionCode", std::get<std::string>(outcome)}});
}

HttpResponse AuctionHouse::revoke(const WebCall& call) {
    sweep();
    const auto refusal =
        _deps.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
            // A missing id becomes 0, which matches no lot, as listLot numbers them from 1.
            const auto lots = lotsOf(transaction, "id = ?", {call.integer("AuctionId").value_or(0)});
            if (lots.empty())
                return kNoLot;
            const auto& lot = lots.front();
            // Ownership is tested before status, so another user learns only that the lot is not
            // theirs.
            if (lot.seller != *call.user)
                return kNotYours;
            // Keeps a lot's items from being returned twice, and from being returned after a sale.
            // A lot that the sweep has just expired ends here too.
            if (lot.status != AuctionItemState::AUCTION_ITEM_STATE_SELLING)
                return kNotOnSale;
            giveBack(transaction, lot, "auction revoked");
            return std::nullopt;
        });
    return refusal ? WebReply::refusal(*refusal) : WebReply::success();
}

HttpResponse AuctionHouse::buy(const WebCall& call) {
    sweep();
    const auto refusal =
        _deps.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
            const auto lots = lotsOf(transaction, "id = ?", {call.integer("AuctionId").value_or(0)});
            if (lots.empty())
                return kNoLot;
            // The lot is read and sold in one transaction, so the status that sell checks is the
            // current one.
            return sell(transaction, lots.front(), *call.user, theClock->now());
        });
    return refusal ? WebReply::refusal(*refusal) : WebReply::success();
}

// The table remembers which slots have an account, so this does work only for new slots. A trader
// gets the starting wealth once; changing the nickname or wealth in the rules later leaves an
// existing trader as it is. Slots are positions in the list, so reordering the rules gives
// accounts other wares.
void AuctionHouse::ensureTraders(Transaction& transaction) {
    for (std::size_t slot = 0; slot < _rules.traders.size(); ++slot) {
        if (transaction.row("SELECT 1 FROM auction_traders WHERE slot = ?", {std::int64_t(slot)}))
            continue;
        const auto& trader = _rules.traders[slot];
        // An account that nobody can log in to: its password is a secret that is thrown away.
        const auto user = _deps.users.createAccount(transaction, fmt::format("auction.trader.{}", slot),
                                                    randomHex(kTraderSecretBytes), trader.nickname);
        if (!user)
            throw StoreError("the account name of an auction trader is taken");
        _deps.users.setLoginRight(transaction, *user, false);
        if (!_deps.ledger.post(transaction, *user, {{Purse::Wealth, trader.wealth}}, "auction trader"))
            throw StoreError("an auction trader's wealth is negative");
        transaction.run("INSERT INTO auction_traders (slot, user_id) VALUES (?, ?)",
                        {std::int64_t(slot), *user});
    }
}

// Takes lots whose expiry equals the current time, the exact complement of the "expires_at > ?"
// used elsewhere, so no lot falls between the two.
void AuctionHouse::expire(Transaction& transaction, UnixTime now) {
    for (const auto& lot : lotsOf(transaction, "status = ? AND expires_at <= ?",
                                  {std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_SELLING}, now}))
        giveBack(transaction, lot, "auction expired");
}

// Lets the house buy what players offer, once a lot has been listed for the waiting time. Lots are
// taken oldest first, and traders are asked in slot order, so the first slot pays as long as its
// wealth lasts.
void AuctionHouse::tradersBuy(Transaction& transaction, UnixTime now) {
    const auto since = now - std::int64_t{_rules.buyer.waitMinutes} * kSecondsPerMinute;
    const auto lots = lotsOf(transaction,
                             "status = ? AND expires_at > ? AND listed_at <= ? AND seller_id NOT IN "
                             "(SELECT user_id FROM auction_traders) ORDER BY id",
                             {std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_SELLING}, now, since});
    const auto traders = transaction.rows("SELECT user_id FROM auction_traders ORDER BY slot");
    for (const auto& lot : lots) {
        // An item that left the catalogue has no shop price to judge by; its lot waits for its expiry.
        const auto item = _deps.catalogue.items.find(lot.itemId);
        // The price is for the whole lot and fairShare is a percentage of the shop price. For 5
        // items at 200 each and a share of 80, the limit is 200 * 5 * 80 = 80,000, so a lot priced
        // 800 is bought and one at 801 is not. Multiplying by 100 on the left avoids a division
        // that would round.
        if (item == _deps.catalogue.items.end() ||
            lot.price * 100 > item->second.price * lot.count * _rules.buyer.fairShare)
            continue;
        for (const auto& trader : traders)
            if (!sell(transaction, lot, trader.integer(0), now))
                break;
    }
}

void AuctionHouse::tradersList(Transaction& transaction, UnixTime now) {
    const auto traders = transaction.rows("SELECT slot, user_id FROM auction_traders ORDER BY slot");
    for (const auto& row : traders) {
        const auto slot = static_cast<std::size_t>(row.integer(0));
        // The table can hold more slots than the rules after traders are taken out; those accounts
        // list nothing new.
        if (slot >= _rules.traders.size())
            continue;
        const UserId user = row.integer(1);
        const auto& trader = _rules.traders[slot];
        for (const auto& wanted : trader.lots) {
            // Keeps one live lot per trader and item, so two wanted lots for the same item lead to
            // only one on sale at a time.
            if (transaction.row(
                    "SELECT 1 FROM auction_lots WHERE seller_id = ? AND item_id = ? AND status = ?",
                    {user, std::int64_t{wanted.itemId},
                     std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_SELLING}}))
                continue;
            // A trader who has sold out buys in its stock again.
            if (_deps.ledger.itemCount(transaction, user, wanted.itemId) < wanted.count)
                for (const auto& stock : trader.stock)
                    if (stock.itemId == wanted.itemId &&
                        !_deps.ledger.changeItem(transaction, user, stock.itemId, stock.count,
                                                 "auction stock"))
                        throw StoreError("an auction trader's stock is negative");
            // The result is not looked at: when the trader still lacks the items, nothing is
            // listed and the next sweep tries again.
            listLot(transaction, user, wanted.itemId, wanted.count, wanted.price, now);
        }
    }
}

// Removes the items before writing the lot, so the same items cannot be offered twice or used
// while on sale. Returns nothing when the seller has too few, in which case no lot is written.
std::optional<std::string> AuctionHouse::listLot(Transaction& transaction, UserId seller, int itemId,
                                                 Amount count, Amount price, UnixTime now) {
    if (!_deps.ledger.changeItem(transaction, seller, itemId, -count, "auction listing"))
        return std::nullopt;
    // The id is worked out here rather than left to the insert because the code is computed from
    // it and goes into the same row.
    const auto id = transaction.row("SELECT COALESCE(MAX(id), 0) + 1 FROM auction_lots")->integer(0);
    auto code = codeOf(id);
    transaction.run(
        "INSERT INTO auction_lots (id, code, seller_id, item_id, count, price, status, listed_at, "
        "expires_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, code, seller, std::int64_t{itemId}, count, price,
         std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_SELLING}, now,
         now + std::int64_t{_rules.lotHours} * kSecondsPerHour});
    return code;
}

// The one path by which a lot is sold, for players and traders alike. The checks that can refuse
// come before anything is moved, and the charge is the last of them. The seller receives the full
// price, with nothing held back.
std::optional<std::string_view> AuctionHouse::sell(Transaction& transaction, const Lot& lot, UserId buyer,
                                                   UnixTime now) {
    if (lot.status != AuctionItemState::AUCTION_ITEM_STATE_SELLING || now >= lot.expiresAt)
        return kNotOnSale;
    if (lot.seller == buyer)
        return kOwnLot;
    if (!_deps.ledger.post(transaction, buyer, {{Purse::Wealth, -lot.price}}, "auction purchase"))
        return kShortOfWealth;
    // The buyer has already been charged here, so a failure throws instead of returning a refusal,
    // which would report an ordinary outcome for a half-made sale.
    if (!_deps.ledger.post(transaction, lot.seller, {{Purse::Wealth, lot.price}}, "auction sale") ||
        !_deps.ledger.changeItem(transaction, buyer, lot.itemId, lot.count, "auction purchase"))
        throw StoreError("an auction sale would overflow a balance");
    transaction.run("UPDATE auction_lots SET status = ?, buyer_id = ?, dealt_at = ? WHERE id = ?",
                    {std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_SOLD}, buyer, now, lot.id});
    return std::nullopt;
}

// Callers must have made sure that the lot is still on sale, as this does not check. Revoked and
// expired lots end in the same state; only the reason given to the ledger differs.
void AuctionHouse::giveBack(Transaction& transaction, const Lot& lot, std::string_view reason) {
    if (!_deps.ledger.changeItem(transaction, lot.seller, lot.itemId, lot.count, reason))
        throw StoreError("a lot's items cannot go back to the seller");
    transaction.run("UPDATE auction_lots SET status = ? WHERE id = ?",
                    {std::int64_t{AuctionItemState::AUCTION_ITEM_STATE_CANCEL}, lot.id});
}

Json AuctionHouse::recordOf(Transaction& transaction, const Lot& lot) const {
    // Gives an empty name when the user is not found, so the record can still be shown.
    const auto nickname = [&](UserId user) {
        const auto row = _deps.users.find(transaction, user);
        return row ? row->nickname : std::string();
    };
    Json record{{"ItemAuctionId", lot.id},
                {"ItemAuctionCode", lot.code},
                {"ItemAuctionName", itemName(lot.itemId)},
                {"AuctionCount", lot.count},
                {"AuctionPrice", lot.price},
                {"AuctionStatus", lot.status},
                {"ExpireTime", lot.expiresAt},
                {"AuctioneerId", lot.seller},
                {"AuctioneerNickname", nickname(lot.seller)}};
    // The dealer fields are absent, not null or zero, on a lot without a buyer, and the same goes
    // for the deal time.
    if (lot.buyer) {
        record["DealerId"] = *lot.buyer;
        record["DealerNickName"] = nickname(*lot.buyer);
    }
    if (lot.dealtAt)
        record["DealTime"] = shownTime(*lot.dealtAt);
    return record;
}

std::string AuctionHouse::itemName(int itemId) const {
    const auto found = _deps.catalogue.items.find(itemId);
    return found == _deps.catalogue.items.end() ? std::string() : found->second.name;
}

void addAuctionService(WebRouter& router, const Centre& centre, AuctionRules rules) {
    auto house = std::make_shared<AuctionHouse>(
        AuctionDeps{centre.store, centre.ledger, centre.users, centre.catalogue}, std::move(rules));
    // Turns a method into a handler that holds the shared pointer, so the house lives as long as
    // any route that uses it.
    const auto bound = [house](HttpResponse (AuctionHouse::*method)(const WebCall&)) {
        return [house, method](const WebCall& call) { return ((*house).*method)(call); };
    };
    router.add("GET", "/v2/Auction/AuctionItemsOrder", {kLowerUidKey}, bound(&AuctionHouse::search));
    router.add("GET", "/v2/Auction/MyAuctionItemsOrder", {kLowerUidKey}, bound(&AuctionHouse::mine));
    router.add("GET", "/v2/Auction/UserAuctionItems", {kLowerUidKey}, bound(&AuctionHouse::package));
    router.add("POST", "/v2/Auction/ItemAuction", kSession, bound(&AuctionHouse::list));
    router.add("POST", "/v2/Auction/ItemCancel", kSession, bound(&AuctionHouse::revoke));
    router.add("POST", "/v2/Auction/BuyProps", kSession, bound(&AuctionHouse::buy));
}

} // namespace veruvu::local
