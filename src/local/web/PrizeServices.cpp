/*
 * Shows a player the prizes he has won and lets him claim them. A request reads its rows from the
 * store, joins each to its template through the template id, and answers from both. A claim does
 * all its checks and writes in one store transaction: the row is looked up, checked, paid through
 * the ledger, marked as claimed and entered in the exchange records. The templates are loaded once
 * and then shared, unchanged, with the award ticket service.
 */
#include "local/web/PrizeServices.h"

#include "base/Json.h"
#include "local/host/Catalogue.h"
#include "local/store/Store.h"
#include "local/store/Users.h"
#include "local/web/AwardTicketServices.h"

#include <fmt/core.h>

namespace veruvu::local {

namespace {

// The same text answers an id that does not exist, one that belongs to another player and one
// whose template is gone.
constexpr std::string_view kNoPrize = "没有找到这件奖品";
constexpr std::string_view kClaimed = "该奖品已经领取过了";
constexpr std::string_view kExpired = "该奖品已过期";
constexpr int kDefaultPageSize = 20;
constexpr int kMaxPageSize = 100;
/// Far beyond any list, and small enough that no offset overflows.
constexpr std::int64_t kLastPageIndex = 1'000'000;

// The outer object of prizes.json, whose one member is the list of templates.
struct PrizeFile {
    std::vector<PrizeTemplate> templates;
    VERUVU_FIELDS(templates)
};

/// One won prize of the store.
struct WonPrize {
    std::int64_t id = 0;
    int templateId = 0;
    Amount count = 0;
    // 0 for a prize that does not expire.
    UnixTime expires = 0;
    // Derived from the claim time in the store: a null there means not claimed yet.
    bool claimed = false;
};

// wonOf reads these by position, so the order here and the indexes there have to change together.
constexpr std::string_view kWonColumns = "id, template_id, count, expires, claimed IS NOT NULL";

/// What a claim answers: when the prize arrives, as the exchange's rules and panels tell it.
std::string_view claimedText(int type) {
    // Only goods and phone credit are delivered later. Coins, diamonds and a kind without a case
    // of its own get the wallet text.
    switch (type) {
    case kPrizeGoods:
        return "领取成功，奖品将在7个工作日内寄出";
    case kPrizePhoneCredit:
        return "领取成功，将在24小时内充入您绑定的手机";
    default:
        return "领取成功，已存入您的钱包";
    }
}

WonPrize wonOf(const Row& row) {
    return {row.integer(0), static_cast<int>(row.integer(1)), row.integer(2), row.integer(3),
            row.integer(4) != 0};
}

class PrizeService {
public:
    PrizeService(const Centre& centre, std::shared_ptr<const std::map<int, PrizeTemplate>> templates)
        : _centre(centre), _templates(std::move(templates)) {}

    // Answers one page of the unclaimed prizes. Expired ones are listed too; it is the claim that
    // refuses them.
    HttpResponse list(const WebCall& call) const {
        const auto page = PageRequest::of(call);
        Json items = Json::array();
        const auto total = _centre.store.transact([&](Transaction& transaction) {
            // Ordering by id keeps the pages from overlapping. Page 3 at 20 rows skips (3 - 1) *
            // 20 = 40 rows.
            const auto rows = transaction.rows(
                fmt::format("SELECT {} FROM won_prizes WHERE user_id = ? AND claimed IS NULL ORDER BY id "
                            "LIMIT ? OFFSET ?",
                            kWonColumns),
                {*call.user, std::int64_t{page.size}, page.offset()});
            for (const auto& row : rows) {
                const auto won = wonOf(row);
                // A prize whose template is gone is still listed, with an empty name and as goods,
                // so that the items agree with the total.
                const auto* kind = templateOf(won.templateId);
                items.push_back({{"PrizeId", won.id},
                                 {"PrizeName", kind ? kind->name : ""},
                                 {"PrizeNum", won.count},
                                 {"PrizeTemplateId", won.templateId},
                                 {"PrizeType", kind ? kind->type : kPrizeGoods}});
            }
            // Counted in the transaction that read the page, under the same condition. COUNT
            // always yields a row, so the result can be read without a check.
            return transaction
                .row("SELECT COUNT(*) FROM won_prizes WHERE user_id = ? AND claimed IS NULL", {*call.user})
                ->integer(0);
        });
        return WebReply::success({{"Items", items}, {"CurrentPageIndex", page.index}, {"TotalNum", total}});
    }

    // Neither a claim nor an expiry hides the details; only a missing row or template does.
    HttpResponse detail(const WebCall& call) const {
        const auto won = find(*call.user, call.integer("PrizeId"));
        const auto* kind = won ? templateOf(won->templateId) : nullptr;
        if (!kind)
            return WebReply::refusal(kNoPrize);
        Json answer{{"PrizeName", kind->name}, {"PrizeNum", won->count}, {"PrizeDetail", kind->detail}};
        // The field is left out, rather than sent as 0, for a prize that does not expire.
        if (won->expires != 0)
            answer["ExpireTime"] = won->expires;
        return WebReply::success(std::move(answer));
    }

    // Claims one prize. The transaction yields the refusal text, or nothing on success. Refusals
    // are returned and not thrown, so every check stands before the first write.
    HttpResponse exchange(const WebCall& call) const {
        const UserId user = *call.user;
        int type = kPrizeGoods;
        const auto refusal =
            _centre.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
                // The user is part of the condition, so a player cannot claim another's prize by
                // its id.
                const auto row = transaction.row(
                    fmt::format("SELECT {} FROM won_prizes WHERE id = ? AND user_id = ?", kWonColumns),
                    {call.integer("PrizeId").value_or(0), user});
                const auto won = row ? std::optional(wonOf(*row)) : std::nullopt;
                const auto* kind = won ? templateOf(won->templateId) : nullptr;
                if (!kind)
                    return kNoPrize;
                // Carried out of the transaction for the success text, since the template pointer
                // is local to it.
                type = kind->type;
                if (won->claimed)
                    return kClaimed;
                // The last second still counts: a prize that expires at 1000 can be claimed at
                // 1000 and is refused at 1001.
                if (won->expires != 0 && won->expires < theClock->now())
                    return kExpired;
                // Read for every kind, but only goods are refused without it.
                const auto receiver = Receiver::of(call);
                if (kind->type == kPrizeGoods && !receiver)
                    return kNeedReceiver;
                if (kind->type == kPrizePhoneCredit && _centre.users.find(transaction, user)->mobile.empty())
                    return kNeedBoundMobile;
                // Goods and phone credit have an empty grant and skip the ledger. A refused
                // posting throws instead of returning, so that the claim is not marked without its
                // payment.
                if (const auto grant = prizeGrant(*kind, won->count);
                    !grant.empty() && !_centre.ledger.post(transaction, user, grant, "prize"))
                    throw StoreError("a prize pays a negative amount");
                // The time set here takes the prize off the list and makes a second claim stop at
                // the check above.
                transaction.run("UPDATE won_prizes SET claimed = ? WHERE id = ?", {theClock->now(), won->id});
                // An address sent along with any other kind is dropped and not recorded.
                recordExchange(transaction, user, *kind, won->count,
                               kind->type == kPrizeGoods ? receiver : std::nullopt);
                return std::nullopt;
            });
        return refusal ? WebReply::refusal(*refusal) : WebReply::success({{"Message", claimedText(type)}});
    }

private:
    // The pointer leads into the shared map and stays valid because the map is const and held by
    // this service.
    const PrizeTemplate* templateOf(int templateId) const {
        const auto found = _templates->find(templateId);
        return found == _templates->end() ? nullptr : &found->second;
    }

    // Opens its own transaction, so it suits reading only. The claim repeats the query inside its
    // own, where check and update belong together.
    std::optional<WonPrize> find(UserId user, std::optional<std::int64_t> prizeId) const {
        return _centre.store.transact([&](Transaction& transaction) -> std::optional<WonPrize> {
            const auto row = transaction.row(
                fmt::format("SELECT {} FROM won_prizes WHERE id = ? AND user_id = ?", kWonColumns),
                {prizeId.value_or(0), user});
            return row ? std::optional(wonOf(*row)) : std::nullopt;
        });
    }

    Centre _centre;
    std::shared_ptr<const std::map<int, PrizeTemplate>> _templates;
};

} // namespace

// Multiplies the template's value by the pieces: 3 pieces of 500 coins give one posting of 1500.
std::vector<Posting> prizeGrant(const PrizeTemplate& kind, Amount count) {
    if (kind.type == kPrizeCoins)
        return {{Purse::Wealth, kind.wealth * count}};
    if (kind.type == kPrizeDiamonds)
        return {{Purse::Diamond, kind.diamond * count}};
    return {};
}

// Clamps before narrowing to int, so that huge numbers cannot wrap. PageIndex 0 becomes 1 and
// PageSize 500 becomes 100; the largest offset is 999,999 * 100 = 99,999,900.
PageRequest PageRequest::of(const WebCall& call) {
    return {.index = static_cast<int>(
                std::clamp<std::int64_t>(call.integer("PageIndex").value_or(1), 1, kLastPageIndex)),
            .size = static_cast<int>(std::clamp<std::int64_t>(
                call.integer("PageSize").value_or(kDefaultPageSize), 1, kMaxPageSize))};
}

std::optional<Receiver> Receiver::of(const WebCall& call) {
    Receiver receiver{call.field("ReceiverName").value_or(""), call.field("ContactTel").value_or(""),
                      call.field("ReceiverAddress").value_or("")};
    if (receiver.name.empty() || receiver.phone.empty() || receiver.address.empty())
        return std::nullopt;
    return receiver;
}

// If two templates share an id, emplace keeps the first and ignores the later one.
std::map<int, PrizeTemplate> loadPrizeTemplates() {
    std::map<int, PrizeTemplate> templates;
    for (auto& kind : readContent<PrizeFile>("prizes.json").templates)
        templates.emplace(kind.templateId, std::move(kind));
    return templates;
}

void addPrizeService(WebRouter& router, const Centre& centre, std::map<int, PrizeTemplate> templates) {
    // Each handler holds the service and the service holds the map, so both live as long as the
    // routes do.
    auto shared = std::make_shared<const std::map<int, PrizeTemplate>>(std::move(templates));
    auto service = std::make_shared<PrizeService>(centre, shared);
    router.add("POST", "/v2/Prize/MyPrizeList", kSession,
               [service](const WebCall& call) { return service->list(call); });
    router.add("POST", "/v2/Prize/PrizeDetail", kSession,
               [service](const WebCall& call) { return service->detail(call); });
    router.add("POST", "/v2/Prize/PrizeExchange", kSession,
               [service](const WebCall& call) { return service->exchange(call); });
    addAwardTicketService(router, centre, std::move(shared));
}

} // namespace veruvu::local
