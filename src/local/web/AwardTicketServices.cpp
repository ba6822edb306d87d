#include "local/web/AwardTicketServices.h"

#include "base/Clock.h"
#include "local/store/Ledger.h"
#include "local/store/Users.h"

#include <algorithm>
#include <iterator>

namespace veruvu::local {

const std::string_view kPrizeExchangeTables = R"sql(
CREATE TABLE IF NOT EXISTS prize_stock (
    template_id INTEGER PRIMARY KEY,
    taken INTEGER NOT NULL CHECK (taken >= 0)
);
CREATE TABLE IF NOT EXISTS prize_exchanges (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    template_id INTEGER NOT NULL,
    name TEXT NOT NULL,
    count INTEGER NOT NULL CHECK (count > 0),
    time INTEGER NOT NULL,
    status INTEGER NOT NULL,
    receiver_name TEXT,
    receiver_phone TEXT,
    receiver_address TEXT
);
)sql";

namespace {

constexpr std::string_view kNotOnOffer = "该奖品暂不可兑换";
constexpr std::string_view kSoldOut = "该奖品已兑完";
constexpr std::string_view kTooFewTickets = "奖券不足";
constexpr std::string_view kBadAmount = "兑换数量不正确";
constexpr std::string_view kExchanged = "兑换成功";
/// More than one piece per exchange is refused; the client asks for one.
constexpr std::int64_t kMostPerExchange = 10;
constexpr std::int64_t kGranted = 1;
constexpr std::int64_t kDelivering = 0;

class AwardTicketService {
public:
    AwardTicketService(const Centre& centre, std::shared_ptr<const std::map<int, PrizeTemplate>> templates)
        : _centre(centre), _templates(std::move(templates)) {
        for (const auto& [id, kind] : *_templates)
            if (kind.price > 0)
                _offered.push_back(&kind);
    }

    HttpResponse list(const WebCall& call) const {
        const auto page = PageRequest::of(call);
        Json items = Json::array();
        for (auto i = page.offset(); i < std::ssize(_offered) && i < page.offset() + page.size; ++i) {
            const auto& kind = *_offered[i];
            items.push_back({{"PrizeTemplateId", kind.templateId},
                             {"PrizeName", kind.name},
                             {"PrizeType", kind.type},
                             {"ExchangePrice", kind.price}});
        }
        return WebReply::success(
            {{"Items", items}, {"CurrentPageIndex", page.index}, {"TotalNum", _offered.size()}});
    }

    HttpResponse detail(const WebCall& call) const {
        const auto* kind = offered(call.integer("PrizeTemplateId"));
        if (!kind)
            return WebReply::refusal(kNotOnOffer);
        const Amount left =
            _centre.store.transact([&](Transaction& transaction) { return stockLeft(transaction, *kind); });
        return WebReply::success(
            {{"PrizeName", kind->name}, {"PrizeDetail", kind->detail}, {"StockQty", left}});
    }

    HttpResponse exchange(const WebCall& call) const {
        const auto* kind = offered(call.integer("PrizeTemplateId"));
        if (!kind)
            return WebReply::refusal(kNotOnOffer);
        const auto count = call.integer("ExchangeAmount").value_or(1);
        if (count < 1 || count > kMostPerExchange)
            return WebReply::refusal(kBadAmount);
        const auto receiver = Receiver::of(call);
        if (kind->type == kPrizeGoods && !receiver)
            return WebReply::refusal(kNeedReceiver);
        const UserId user = *call.user;
        const auto refusal =
            _centre.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
                if (stockLeft(transaction, *kind) < count)
                    return kSoldOut;
                const bool needsPhone = kind->type == kPrizeGoods || kind->type == kPrizePhoneCredit;
                if (needsPhone && _centre.users.find(transaction, user)->mobile.empty())
                    return kNeedBoundMobile;
                if (!_centre.ledger.post(transaction, user, paymentOf(*kind, count), "award ticket exchange"))
                    return kTooFewTickets;
                transaction.run("INSERT INTO prize_stock (template_id, taken) VALUES (?, ?) "
                                "ON CONFLICT (template_id) DO UPDATE SET taken = taken + excluded.taken",
                                {std::int64_t{kind->templateId}, count});
                recordExchange(transaction, user, *kind, count,
                               kind->type == kPrizeGoods ? receiver : std::nullopt);
                return std::nullopt;
            });
        return refusal ? WebReply::refusal(*refusal) : WebReply::success({{"Message", kExchanged}});
    }

    HttpResponse records(const WebCall& call) const {
        const auto page = PageRequest::of(call);
        Json items = Json::array();
        const auto total = _centre.store.transact([&](Transaction& transaction) {
            const auto rows =
                transaction.rows("SELECT name, time, status FROM prize_exchanges WHERE user_id = ? "
                                 "ORDER BY time DESC, id DESC LIMIT ? OFFSET ?",
                                 {*call.user, std::int64_t{page.size}, page.offset()});
            for (const auto& row : rows)
                items.push_back({{"PrizeName", row.text(0)},
                                 {"PrizeExchangeTime", row.integer(1)},
                                 {"PrizeStatus", row.integer(2)}});
            return transaction.row("SELECT COUNT(*) FROM prize_exchanges WHERE user_id = ?", {*call.user})
                ->integer(0);
        });
        return WebReply::success({{"Items", items}, {"CurrentPageIndex", page.index}, {"TotalNum", total}});
    }

private:
    const PrizeTemplate* offered(std::optional<std::int64_t> templateId) const {
        const auto found = templateId ? _templates->find(static_cast<int>(*templateId)) : _templates->end();
        return found != _templates->end() && found->second.price > 0 ? &found->second : nullptr;
    }

    static Amount stockLeft(Transaction& transaction, const PrizeTemplate& kind) {
        const auto row = transaction.row("SELECT taken FROM prize_stock WHERE template_id = ?",
                                         {std::int64_t{kind.templateId}});
        return std::max<Amount>(kind.stock - (row ? row->integer(0) : 0), 0);
    }

    /// The tickets go out and coins or diamonds come in, in one posting.
    static std::vector<Posting> paymentOf(const PrizeTemplate& kind, Amount count) {
        std::vector<Posting> postings{{Purse::AwardTicket, -kind.price * count}};
        std::ranges::copy(prizeGrant(kind, count), std::back_inserter(postings));
        return postings;
    }

    Centre _centre;
    std::shared_ptr<const std::map<int, PrizeTemplate>> _templates;
    /// In the order of their ids.
    std::vector<const PrizeTemplate*> _offered;
};

} // namespace

void recordExchange(Transaction& transaction, UserId user, const PrizeTemplate& kind, Amount count,
                    const std::optional<Receiver>& receiver) {
    const bool paidAtOnce = kind.type == kPrizeCoins || kind.type == kPrizeDiamonds;
    const auto text = [&](std::string Receiver::*field) -> SqlValue {
        return receiver ? SqlValue((*receiver).*field) : SqlValue(nullptr);
    };
    transaction.run("INSERT INTO prize_exchanges (user_id, template_id, name, count, time, status, "
                    "receiver_name, receiver_phone, receiver_address) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {user, std::int64_t{kind.templateId}, kind.name, count, theClock->now(),
                     paidAtOnce ? kGranted : kDelivering, text(&Receiver::name), text(&Receiver::phone),
                     text(&Receiver::address)});
}

void addAwardTicketService(WebRouter& router, const Centre& centre,
                           std::shared_ptr<const std::map<int, PrizeTemplate>> templates) {
    centre.store.addTables(kPrizeExchangeTables);
    auto service = std::make_shared<AwardTicketService>(centre, std::move(templates));
    router.add("GET", "/v2/Prize/PrizeTemplateList", kSession,
               [service](const WebCall& call) { return service->list(call); });
    router.add("POST", "/v2/Prize/PrizeTemplateDetail", kSession,
               [service](const WebCall& call) { return service->detail(call); });
    router.add("POST", "/v2/Prize/PrizeTicketExchange", kSession,
               [service](const WebCall& call) { return service->exchange(call); });
    router.add("GET", "/v2/Prize/PrizeExchangeLogList", kSession,
               [service](const WebCall& call) { return service->records(call); });
}

} // namespace veruvu::local
