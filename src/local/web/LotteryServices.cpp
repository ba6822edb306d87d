/*
 * Runs the lottery wheels over HTTP: the draws left, the price of a paid draw, a list of winners
 * and the draw itself. The wheels come from a JSON file that loadLotteryBook checks once, and one
 * immutable service shared by the handlers serves them from then on. A draw goes through a single
 * transaction: it checks the chances or charges the fee, picks a slot by weight, pays it and
 * records it in lottery_draws. Those rows in turn feed the winners' list and the count of chances.
 */
#include "local/web/LotteryServices.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/storage/Resources.h"
#include "local/store/Store.h"
#include "local/web/LotteryChances.h"
#include "local/web/QuestBook.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace veruvu::local {

namespace {

constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS lottery_draws (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL,
    lottery_id INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    time INTEGER NOT NULL
);
)sql";

constexpr std::string_view kNoWheel = "该抽奖活动不存在";
constexpr std::string_view kNoDrawsLeft = "今天的抽奖机会已经用完了";
constexpr std::string_view kCannotPay = "您的余额不足以支付本次抽奖";
constexpr std::string_view kNoFee = "该抽奖活动无需付费";
constexpr std::string_view kReason = "lottery draw";
constexpr int kWonPrizeDays = 30;
constexpr int kDefaultPageSize = 30;
constexpr int kMaxPageSize = 100;

enum FeeType { kLuckyBag = 0, kCoins = 1, kDiamonds = 2, kTickets = 3 };

/// False when the player cannot pay the fee; nothing is charged then.
bool chargeFee(Transaction& transaction, Ledger& ledger, UserId user, const LotteryWheel& wheel) {
    // The fallback only gives the switch a value: draw calls this for a wheel that has a feeType.
    switch (wheel.feeType.value_or(kCoins)) {
    case kLuckyBag:
        return wheel.luckyBagItemId != 0 &&
               ledger.changeItem(transaction, user, wheel.luckyBagItemId, -wheel.feeValue, kReason);
    case kCoins:
        return ledger.post(transaction, user, {{Purse::Wealth, -wheel.feeValue}}, kReason);
    case kDiamonds:
        return ledger.post(transaction, user, {{Purse::Diamond, -wheel.feeValue}}, kReason);
    case kTickets:
        return ledger.post(transaction, user, {{Purse::AwardTicket, -wheel.feeValue}}, kReason);
    default:
        // A fee type that is not listed charges nothing, and draw then answers as if the player
        // could not pay.
        return false;
    }
}

// Picks a slot in proportion to its weight by walking down from a random ticket. With weights 1, 0
// and 3 the total is 4: ticket 1 reaches 0 at the first slot, while tickets 2 to 4 pass it and end
// at the third. A slot of weight 0 cannot win, since the ticket is still above 0 on reaching it
// and stays so. This needs weights that are not negative and a total of at least 1, which
// loadLotteryBook checks.
const LotterySlot& drawSlot(const LotteryWheel& wheel) {
    const int total = std::accumulate(wheel.items.begin(), wheel.items.end(), 0,
                                      [](int sum, const LotterySlot& slot) { return sum + slot.weight; });
    int ticket = theRandom->between(1, total);
    for (const auto& slot : wheel.items) {
        ticket -= slot.weight;
        if (ticket <= 0)
            return slot;
    }
    return wheel.items.back();
}

// By now the fee or the chance has been booked, so a payment that fails throws instead of
// returning a refusal. That also leaves the transaction's callback before the draw is recorded. A
// blank slot passes through all the conditions and pays nothing.
void paySlot(Transaction& transaction, const Centre& centre, UserId user, const LotterySlot& slot) {
    std::vector<Posting> postings;
    if (slot.wealth > 0)
        postings.push_back({Purse::Wealth, slot.wealth});
    if (slot.diamond > 0)
        postings.push_back({Purse::Diamond, slot.diamond});
    if (slot.awardTicket > 0)
        postings.push_back({Purse::AwardTicket, slot.awardTicket});
    // An empty list is not posted, as for a slot that gives only an item or a physical prize.
    if (!postings.empty() && !centre.ledger.post(transaction, user, postings, kReason))
        throw StoreError("a lottery prize could not be paid");
    if (slot.itemId != 0 && slot.itemCount > 0 &&
        !centre.ledger.changeItem(transaction, user, slot.itemId, slot.itemCount, kReason))
        throw StoreError("a lottery item could not be given");
    // A physical prize does not touch the ledger. It becomes a row that expires 30 days after the
    // draw.
    if (slot.prizeTemplateId != 0)
        transaction.run(
            "INSERT INTO won_prizes (user_id, template_id, count, expires) VALUES (?, ?, 1, ?)",
            {user, std::int64_t{slot.prizeTemplateId}, theClock->now() + kWonPrizeDays * kSecondsPerDay});
}

class LotteryService {
public:
    LotteryService(const Centre& centre, LotteryBook book) : _centre(centre), _book(std::move(book)) {}

    HttpResponse userInfo(const WebCall& call) const {
        Json lotteries = Json::array();
        _centre.store.transact([&](Transaction& transaction) {
            // Wheels with a fee are left out, because their draws are limited by what the player
            // can pay and not by a count.
            for (const auto& wheel : _book.wheels)
                if (!wheel.feeType)
                    lotteries.push_back({{"Id", wheel.lotteryId},
                                         {"Count", chancesOf(transaction, *call.user, wheel).left()}});
        });
        return WebReply::success({{"Lottery", std::move(lotteries)}});
    }

    HttpResponse fee(const WebCall& call) const {
        // A missing LotteryId becomes 0 and is looked up like any other number, so it is refused
        // unless a wheel has that id.
        const auto* wheel = _book.wheel(static_cast<int>(call.integer("LotteryId").value_or(0)));
        if (!wheel)
            return WebReply::refusal(kNoWheel);
        if (!wheel->feeType)
            return WebReply::refusal(kNoFee);
        return WebReply::success({{"FeeType", *wheel->feeType}, {"FeeValue", wheel->feeValue}});
    }

    HttpResponse winners(const WebCall& call) const {
        const auto* wheel = _book.wheel(static_cast<int>(call.integer("LotteryId").value_or(0)));
        if (!wheel)
            return WebReply::refusal(kNoWheel);
        // The size is held between 1 and 100 and the page is at least 1, so the first index below
        // cannot be negative.
        const auto size =
            std::clamp<std::int64_t>(call.integer("PageSize").value_or(kDefaultPageSize), 1, kMaxPageSize);
        const auto page = std::max<std::int64_t>(call.integer("PageIndex").value_or(1), 1);
        std::vector<LotteryWinner> all;
        _centre.store.transact([&](Transaction& transaction) {
            const auto rows = transaction.rows(
                "SELECT users.nickname, lottery_draws.item_id FROM lottery_draws JOIN users ON users.id = "
                "lottery_draws.user_id WHERE lottery_id = ? ORDER BY lottery_draws.id DESC LIMIT ?",
                {std::int64_t{wheel->lotteryId}, page * size});
            for (const auto& row : rows) {
                const auto* slot = slotOf(*wheel, static_cast<int>(row.integer(1)));
                // Blanks are not wins, and a draw whose slot is no longer on the wheel has no name
                // to show; both are passed over.
                if (slot && !slot->paysNothing())
                    all.push_back({row.text(0), slot->name});
            }
        });
        all.insert(all.end(), _book.earlierWinners.begin(), _book.earlierWinners.end());
        Json records = Json::array();
        // Page 2 with size 30 covers indexes 30 to 59 of the joined list. The loop also stops at
        // the end of the list, so a page beyond it gives an empty Records array and not an error.
        for (auto index = (page - 1) * size; index < std::min<std::int64_t>(page * size, std::ssize(all));
             ++index)
            records.push_back({{"Nickname", all[index].Nickname}, {"ItemName", all[index].ItemName}});
        return WebReply::success({{"Records", std::move(records)}});
    }

    HttpResponse draw(const WebCall& call) const {
        const auto* wheel = _book.wheel(static_cast<int>(call.integer("LotteryId").value_or(0)));
        // A wheel without slots is refused here because drawSlot falls back on the last slot,
        // which an empty list does not have.
        if (!wheel || wheel->items.empty())
            return WebReply::refusal(kNoWheel);
        const UserId user = *call.user;
        std::optional<std::string_view> refusal;
        Json answer;
        // The callback returns nothing, so a refusal is assigned to the outer variable and the
        // callback is left in the same statement. Both refusals come before a slot is drawn or a
        // row written.
        _centre.store.transact([&](Transaction& transaction) {
            const bool free = !wheel->feeType;
            // Counted before this draw's rows are inserted; counting later would include the draw
            // in progress.
            const auto chances = free ? chancesOf(transaction, user, *wheel) : LotteryChances{};
            if (free && chances.left() <= 0)
                return void(refusal = kNoDrawsLeft);
            if (!free && !chargeFee(transaction, _centre.ledger, user, *wheel))
                return void(refusal = kCannotPay);
            if (free)
                spendChance(transaction, user, *wheel, chances);
            const auto& slot = drawSlot(*wheel);
            paySlot(transaction, _centre, user, slot);
            // Blanks are recorded too, since chancesOf counts these rows and a blank uses up a
            // draw like any other. The row keeps the slot's own id even where the answer reports
            // 0.
            transaction.run(
                "INSERT INTO lottery_draws (user_id, lottery_id, item_id, time) VALUES (?, ?, ?, ?)",
                {user, std::int64_t{wheel->lotteryId}, std::int64_t{slot.lotteryItemId}, theClock->now()});
            answer = {{"ItemId", slot.paysNothing() ? 0 : slot.lotteryItemId},
                      {"Message", slot.paysNothing() ? std::string("谢谢参与")
                                                     : fmt::format("恭喜您抽中{}", slot.name)}};
            // The chances were counted before this draw, so it is taken off here: 3 left before
            // gives 2 in the answer. A paid wheel has no such count and the field is absent.
            if (free)
                answer["Opportunities"] = chances.left() - 1;
        });
        return refusal ? WebReply::refusal(*refusal) : WebReply::success(std::move(answer));
    }

private:
    static const LotterySlot* slotOf(const LotteryWheel& wheel, int lotteryItemId) {
        const auto found = std::ranges::find(wheel.items, lotteryItemId, &LotterySlot::lotteryItemId);
        return found == wheel.items.end() ? nullptr : &*found;
    }

    Centre _centre;
    LotteryBook _book;
};

} // namespace

// The pointer leads into the book's own list, so it holds only while that list is neither changed
// nor destroyed. The service keeps its book for its whole life and uses it through const methods.
const LotteryWheel* LotteryBook::wheel(int lotteryId) const {
    const auto found = std::ranges::find(wheels, lotteryId, &LotteryWheel::lotteryId);
    return found == wheels.end() ? nullptr : &*found;
}

LotteryBook loadLotteryBook() {
    constexpr std::string_view kFile = "local/lottery.json";
    const auto text = theResources->read(kFile);
    const auto json = text ? parseJson(*text) : std::nullopt;
    LotteryBook book;
    // A file that cannot be read, text that is not JSON and JSON of the wrong shape all end in the
    // same exception.
    if (!json || !readJson(*json, book))
        throw std::runtime_error(fmt::format("the centre's content {} is missing or malformed", kFile));
    // A negative weight would upset the walk in drawSlot, and a total of 0 would leave it no
    // ticket to draw. A wheel without slots is rejected here as well, because none_of is true for
    // an empty list.
    for (const auto& wheel : book.wheels)
        if (std::ranges::any_of(wheel.items, [](const LotterySlot& slot) { return slot.weight < 0; }) ||
            std::ranges::none_of(wheel.items, [](const LotterySlot& slot) { return slot.weight > 0; }))
            throw std::runtime_error(
                fmt::format("the wheel {} of {} has no chances to draw", wheel.lotteryId, kFile));
    return book;
}

void addLotteryService(WebRouter& router, const Centre& centre, LotteryBook book) {
    centre.store.addTables(kSchema);
    centre.store.addTables(kQuestTables);
    centre.store.addTables(kLotteryChanceTables);
    // Each handler holds a share of the service, so it lives as long as the last of them. userInfo
    // and draw read the user without checking that there is one, so they must stay on kSession
    // routes; the two kOpen ones do not use it.
    const auto service = std::make_shared<const LotteryService>(centre, std::move(book));
    router.add("GET", "/v2/Login/UserInfo", kSession,
               [service](const WebCall& call) { return service->userInfo(call); });
    router.add("GET", "/v2/Activity/CurrentFeeValue", kOpen,
               [service](const WebCall& call) { return service->fee(call); });
    router.add("GET", "/v2/Lottery/DrawResults", kOpen,
               [service](const WebCall& call) { return service->winners(call); });
    router.add("POST", "/v2/Lottery/DrawResult", kSession,
               [service](const WebCall& call) { return service->draw(call); });
}

} // namespace veruvu::local
