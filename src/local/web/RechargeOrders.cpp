/*
 * Turns the client's shop files into a table of what each pack brings, and keeps the orders that
 * sell those packs. loadPackValues() runs once, when RechargeOrders is constructed, so a broken
 * shop file shows up then and not at the first sale. An order goes from open(), which stores it
 * unpaid, to credit(), which posts the pack and marks the order paid in one transaction. The two
 * routes at the end only open orders; neither credits one. An order row holds just the recharge
 * id, so name, price and contents are taken from the loaded table whenever they are needed.
 */
#include "local/web/RechargeOrders.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/storage/Resources.h"
#include "local/store/Crypto.h"
#include "local/store/Users.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace veruvu::local {

namespace {

// The rates agree with each other: one yuan buys 10 VB, and 10 VB at 1000 coins each make the same
// 10000 coins that one yuan buys directly.
constexpr Amount kWealthPerYuan = 10000;
constexpr Amount kVbPerYuan = 10;
constexpr Amount kDiamondsPerYuan = 10;
constexpr Amount kWealthPerVb = 1000;
constexpr int kOrderIdBytes = 12;

// `paid` stays NULL until the order is credited and then holds the time; credit() and isPaid()
// tell the state from that alone.
constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS recharge_orders (
    id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL,
    recharge_id INTEGER NOT NULL,
    channel TEXT NOT NULL,
    created INTEGER NOT NULL,
    paid INTEGER
);
)";

enum class Brings { Wealth, Diamonds, Vb };

/// A whole number that the shop's files give as a number or as a numeric text; 0 when it is neither.
Amount amountOf(const Json& value) {
    // Rounds to the nearest whole number instead of cutting off, so 2.6 becomes 3.
    if (value.is_number())
        return static_cast<Amount>(std::llround(value.get<double>()));
    if (value.is_string())
        return parseInteger(value.get<std::string>()).value_or(0);
    return 0;
}

// A price that cannot be read counts as 0.
double priceOf(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        char* end = nullptr;
        const double price = std::strtod(text.c_str(), &end);
        // The whole text has to be a finite number: "12.5" gives 12.5, while an empty text,
        // "12.5x" and "inf" give 0.
        return end != text.c_str() && *end == '\0' && std::isfinite(price) ? price : 0;
    }
    return 0;
}

// Gives back a JSON object or throws, so the callers can look up keys without checking the kind of
// value first.
Json readShopFile(std::string_view path) {
    const auto text = theResources->read(path);
    auto json = text ? parseJson(*text) : std::nullopt;
    if (!json || !json->is_object())
        throw std::runtime_error(fmt::format("the shop file {} is missing or malformed", path));
    return std::move(*json);
}

Amount perYuan(Brings brings) {
    switch (brings) {
    case Brings::Wealth:
        return kWealthPerYuan;
    case Brings::Diamonds:
        return kDiamondsPerYuan;
    case Brings::Vb:
        return kVbPerYuan;
    }
    return 0;
}

// VB is kept in the purse called Gold, not to be confused with the coins, which are Wealth.
Purse purseOf(Brings brings) {
    return brings == Brings::Wealth     ? Purse::Wealth
           : brings == Brings::Diamonds ? Purse::Diamond
                                        : Purse::Gold;
}

// Values one entry of a shop list. With a price of 6, a bonus of 5000 and no "vb", a coin pack
// brings 6 * 10000 + 5000 = 65000 coins. With "vb" 60 the price no longer matters for the
// contents: a coin pack brings 60 * 1000 plus the bonus, a diamond pack 60 diamonds plus the
// bonus.
PackValue packOf(const Json& entry, Brings brings) {
    PackValue pack{.name = entry.value("name", std::string()),
                   .price = priceOf(entry.value("price", Json()))};
    const Amount bonus = amountOf(entry.value("extraCount2", Json()));
    // A pack that itself sells VB ignores the "vb" field and is valued by its money price, so it
    // gets no VB price.
    if (entry.contains("vb") && brings != Brings::Vb) {
        // A pack with a VB price is worth that VB in what it brings, whether money or VB pays for it.
        const Amount vb = amountOf(entry["vb"]);
        pack.vbPrice = vb;
        const Amount worth = brings == Brings::Wealth ? vb * kWealthPerVb : vb;
        pack.postings.push_back({purseOf(brings), worth + bonus});
    } else {
        // The product of a fractional price may land just under the whole number, and a plain cast
        // would then lose one unit.
        const auto units =
            static_cast<Amount>(std::llround(pack.price * static_cast<double>(perYuan(brings))));
        pack.postings.push_back({purseOf(brings), units + bonus});
    }
    // An explicit "wealth" is the final figure for a coin pack and replaces the posting made
    // above, bonus included. For diamonds and VB it is an extra posting of coins beside the main
    // one.
    if (const Amount wealth = amountOf(entry.value("wealth", Json())); wealth > 0) {
        if (brings == Brings::Wealth)
            pack.postings = {{Purse::Wealth, wealth}};
        else
            pack.postings.push_back({Purse::Wealth, wealth});
    }
    return pack;
}

void addPacks(std::map<int, PackValue>& packs, const Json& file, std::string_view list, Brings brings) {
    // A file need not have every list, so an absent one is skipped without an error.
    const auto found = file.find(std::string(list));
    if (found == file.end() || !found->is_array())
        return;
    // A later entry with the same id replaces the earlier one. An id that is missing or unreadable
    // becomes 0, which loadPackValues() removes at the end.
    for (const auto& entry : *found)
        if (entry.is_object())
            packs.insert_or_assign(static_cast<int>(amountOf(entry.value("id", Json()))),
                                   packOf(entry, brings));
}

// The first offer lists its rewards one by one, so its contents do not follow from the price.
// Reward types other than the four below are left out, and vbPrice stays empty because the offer
// is sold for money only.
PackValue firstOfferOf(const Json& offer) {
    PackValue pack{.name = offer.value("name", std::string()),
                   .price = priceOf(offer.value("price", Json()))};
    for (const auto& reward : offer.value("reward", Json::array())) {
        const Amount count = amountOf(reward.value("itemCount", Json()));
        switch (amountOf(reward.value("itemType", Json()))) {
        case 0:
            pack.postings.push_back({Purse::Wealth, count});
            break;
        case 2:
            // Adds up, so two rewards of 3 of the same item give 6.
            pack.items[static_cast<int>(amountOf(reward.value("itemId", Json())))] += count;
            break;
        case 4:
            pack.postings.push_back({Purse::AwardTicket, count});
            break;
        case 11:
            pack.postings.push_back({Purse::Diamond, count});
            break;
        default:
            break;
        }
    }
    return pack;
}

} // namespace

// The order of loading decides which entry wins when an id occurs twice: within a file
// "firstrecharge" overrides "recharges", the Ex files override the plain ones, and the first
// offer, added last, overrides them all.
std::map<int, PackValue> loadPackValues() {
    std::map<int, PackValue> packs;
    for (const auto* path : {"recharge/recharge.json", "recharge/rechargeEx.json"}) {
        const auto file = readShopFile(path);
        addPacks(packs, file, "recharges", Brings::Wealth);
        addPacks(packs, file, "firstrecharge", Brings::Wealth);
    }
    addPacks(packs, readShopFile("recharge/diamond.json"), "diamonds", Brings::Diamonds);
    for (const auto* path : {"recharge/vb.json", "recharge/vbEx.json"}) {
        const auto file = readShopFile(path);
        addPacks(packs, file, "recharges", Brings::Vb);
        addPacks(packs, file, "firstrecharge", Brings::Vb);
    }
    const auto offer = readShopFile("recharge/first_recharge.json");
    packs.insert_or_assign(static_cast<int>(amountOf(offer.value("id", Json()))), firstOfferOf(offer));
    // Drops whatever was filed under 0, the id given to entries without a usable one, so that no
    // order can be opened for it.
    packs.erase(0);
    return packs;
}

RechargeOrders::RechargeOrders(const Centre& centre) : _centre(centre), _packs(loadPackValues()) {
    _centre.store.addTables(kSchema);
}

// The pack is checked before the store is touched; the user is checked in the same transaction
// that inserts the order. The channel is stored as given.
std::optional<std::string> RechargeOrders::open(UserId user, int rechargeId, std::string_view channel) {
    if (!_packs.contains(rechargeId))
        return std::nullopt;
    return _centre.store.transact([&](Transaction& transaction) -> std::optional<std::string> {
        if (!_centre.users.find(transaction, user))
            return std::nullopt;
        auto id = randomHex(kOrderIdBytes);
        transaction.run("INSERT INTO recharge_orders (id, user_id, recharge_id, channel, created) "
                        "VALUES (?, ?, ?, ?, ?)",
                        {id, user, std::int64_t{rechargeId}, std::string(channel), theClock->now()});
        return id;
    });
}

// The test of `paid` and its setting share one transaction with the postings, so a payment
// reported twice finds the mark of the first report and answers AlreadyPaid.
RechargeOrders::Credit RechargeOrders::credit(std::string_view orderId) {
    return _centre.store.transact([&](Transaction& transaction) {
        const auto row =
            transaction.row("SELECT user_id, recharge_id, paid IS NOT NULL FROM recharge_orders WHERE id = ?",
                            {std::string(orderId)});
        if (!row)
            return Credit::Unknown;
        if (row->integer(2) != 0)
            return Credit::AlreadyPaid;
        const UserId user = row->integer(0);
        const auto pack = _packs.find(static_cast<int>(row->integer(1)));
        // The order may be older than the shop files now loaded. If its pack is gone the order
        // stays unpaid, and a later report can still credit it once the pack is back.
        if (pack == _packs.end())
            return Credit::Unknown;
        // A refused posting or item throws, so the step that marks the order paid is not reached.
        if (!_centre.ledger.post(transaction, user, pack->second.postings, LedgerReason::Recharge))
            throw StoreError("a recharge would overflow a purse");
        for (const auto& [item, count] : pack->second.items)
            if (!_centre.ledger.changeItem(transaction, user, item, count, LedgerReason::Recharge))
                throw StoreError("a recharge credited a negative count");
        transaction.run("UPDATE recharge_orders SET paid = ? WHERE id = ?",
                        {theClock->now(), std::string(orderId)});
        return Credit::Credited;
    });
}

bool RechargeOrders::isPaid(std::string_view orderId) const {
    return _centre.store.transact([&](Transaction& transaction) {
        const auto row = transaction.row("SELECT paid IS NOT NULL FROM recharge_orders WHERE id = ?",
                                         {std::string(orderId)});
        // An unknown order reads as not paid.
        return row && row->integer(0) != 0;
    });
}

// Gives the pack as the shop files now value it; a price changed since the order was opened shows
// its new value.
std::optional<PackValue> RechargeOrders::packOf(std::string_view orderId) const {
    const auto rechargeId = _centre.store.transact([&](Transaction& transaction) -> std::optional<int> {
        const auto row =
            transaction.row("SELECT recharge_id FROM recharge_orders WHERE id = ?", {std::string(orderId)});
        return row ? std::optional(static_cast<int>(row->integer(0))) : std::nullopt;
    });
    const auto found = rechargeId ? _packs.find(*rechargeId) : _packs.end();
    return found == _packs.end() ? std::nullopt : std::optional(found->second);
}

} // namespace veruvu::local

namespace veruvu::local {

namespace {

constexpr std::string_view kUnknownPack = "该商品不存在或已下架";
constexpr std::string_view kUnknownChannel = "不支持该支付方式";

/// The pay page of a desktop channel, among the centre's own pages.
std::optional<std::string> payPageOf(std::string_view channel) {
    if (channel == "Weixin")
        return "weixin";
    if (channel == "Alipay")
        return "alipay";
    return std::nullopt;
}

} // namespace

void addOrderService(WebRouter& router, const Centre& centre, std::string payPageBase) {
    // The address below adds its own slash, so a base ending in "/" or "//" would otherwise double
    // it.
    while (!payPageBase.empty() && payPageBase.back() == '/')
        payPageBase.pop_back();
    auto orders = std::make_shared<RechargeOrders>(centre);
    router.add("POST", "/v2/Recharge/Order", kSession, [orders](const WebCall& call) {
        const auto rechargeId = call.integer("RechargeId");
        const auto channel = call.field("Channel").value_or("");
        const auto order =
            rechargeId ? orders->open(*call.user, static_cast<int>(*rechargeId), channel) : std::nullopt;
        if (!order)
            return WebReply::refusal(kUnknownPack);
        // open() succeeded with this same id, so at() finds the pack. The price goes out as text
        // with two decimals: 6 becomes "6.00".
        const auto& pack = orders->packs().at(static_cast<int>(*rechargeId));
        return WebReply::success(
            {{"OrderId", *order}, {"ProductName", pack.name}, {"Amount", fmt::format("{:.2f}", pack.price)}});
    });
    // The desktop's order carries no session key: it only opens an order, which is paid on its page.
    router.add("POST", "/v2/Recharge/WebOrder", kOpen, [orders, payPageBase](const WebCall& call) {
        const auto page = payPageOf(call.field("Platform").value_or(""));
        if (!page)
            return WebReply::refusal(kUnknownChannel);
        const auto user = call.integer("Uid");
        const auto rechargeId = call.integer("RechargeId");
        // "Platform" can be dereferenced here because payPageOf() accepted it, and an absent field
        // would have been refused above.
        const auto order = user && rechargeId
                               ? orders->open(*user, static_cast<int>(*rechargeId), *call.field("Platform"))
                               : std::nullopt;
        if (!order)
            return WebReply::refusal(kUnknownPack);
        return WebReply::success(
            {{"Url", fmt::format("{}/pay/{}.html?order={}", payPageBase, *page, *order)}});
    });
}

} // namespace veruvu::local
