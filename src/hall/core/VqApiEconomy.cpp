/*
 * Turns purchase, prize and auction calls into web API requests and hands the answers on. A
 * typical method fills a form with the user's identity, adds its own fields and passes it to send;
 * the lists that come in pages go through sendPaged. The answer reaches either the caller's done
 * callback or the listeners of an event. The recharge flag and the award list are also stored in
 * theHallDataMgr, and a failed answer leaves both as they were.
 */
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventType.h"
#include "host/Phone.h"

namespace veruvu {

using namespace HallEventType;

namespace {

/// The delivery address, when all of it is given.
void addReceiver(ApiForm& form, const PrizeReceiver& receiver) {
    // The dereferences below rest on this check. An incomplete receiver does not stop the request:
    // it goes out with none of the three fields, and the caller is not told.
    if (!receiver.isComplete())
        return;
    form.add("ReceiverAddress", *receiver.address).add("ReceiverName", *receiver.name);
    form.add("ContactTel", *receiver.phone);
}

} // namespace

// Keeps the top-level members as text in fields, so that keys unknown here still reach the payment
// code: {"OrderId":"A1"} gives fields["OrderId"] == "A1". A boolean that does not read as text
// becomes "true" or "false", and a member that fits neither case is dropped without failing the
// rest. The result is built aside and moved at the end, so target stays untouched when false is
// returned.
bool readJson(const Json& json, RechargeOrderAnswer& target) {
    if (!json.is_object())
        return false;
    RechargeOrderAnswer answer;
    for (const auto& [key, value] : json.items())
        if (std::string text; readJson(value, text))
            answer.fields.emplace(key, std::move(text));
        else if (value.is_boolean())
            answer.fields.emplace(key, value.get<bool>() ? "true" : "false");
    // These two also fill typed members. Their results are ignored on purpose of tolerance: a
    // missing key arrives as null, and the answer still counts as decoded.
    readJson(json.value("IsSuccess", Json()), answer.IsSuccess);
    readJson(json.value("Message", Json()), answer.Message);
    target = std::move(answer);
    return true;
}

// Purchases.

void VqApiRequest::requestCreateOrder(int rechargeId, const PayPlugin& plugin,
                                      ApiCallback<RechargeOrderAnswer> done) {
    // `Channel` names the payment plug-in here, not the app's channel.
    ApiForm form = uidKey();
    // The plug-in is read only while the form is built and is not captured for the answer.
    form.add("RechargeId", rechargeId).add("AppId", appId()).add("Channel", plugin.getPluginName());
    form.add("platform", plugin.getPlatform()).add("OrderInfo", plugin.getOrderInfo());
    send(Method::Post, "/v2/Recharge/Order", form, std::move(done));
}

void VqApiRequest::requestUserPurchaseCountCheck(int rechargeId) {
    ApiForm form = uidKey();
    form.add("RechargeId", rechargeId).add("AppId", appId());
    send(Method::Post, "/v2/Recharge/UserPurchaseCountCheck", form, publisher(EVENT_CHECK_VIRGIN_RECHARGE));
}

void VqApiRequest::requestIsRecharged() {
    send<IsRechargedAnswer>(Method::Get, "/v2/recharge/isrecharged", common(),
                            [](const ApiAnswer<IsRechargedAnswer>& answer) {
                                // Stored before publishing, so a listener that looks at
                                // theHallDataMgr finds the new flag. A failure keeps the old flag
                                // but is published all the same.
                                if (answer.succeeded())
                                    theHallDataMgr->IsRecharged = answer.data->IsRecharged;
                                theAnswerBus->publish(EVENT_CHECK_IS_RECHARGED, answer);
                            });
}

// Award-ticket prizes.

void VqApiRequest::requestAwardTicketList(int pageIndex, int pageSize) {
    sendPaged<PrizeTemplate>(Method::Get, "/v2/Prize/PrizeTemplateList", pageIndex, pageSize,
                             EVENT_AWARD_TICKET_LIST, EVENT_AWARD_TICKET_NEXT_LIST,
                             [](const ApiAnswer<PagedAnswer<PrizeTemplate>>& answer) {
                                 // The assignment replaces the stored awards with the items of
                                 // this one answer; it does not append them to earlier pages.
                                 if (answer.succeeded())
                                     theHallDataMgr->awards = answer.data->Items;
                             });
}

void VqApiRequest::requestAwardDetail(int prizeTemplateId) {
    ApiForm form = uidKey();
    form.add("PrizeTemplateId", prizeTemplateId).add("AppId", appId());
    send(Method::Post, "/v2/Prize/PrizeTemplateDetail", form, publisher(EVENT_EXCHANGE_AWARD_DETAIL));
}

// Names a prize template and an amount, whereas requestPrizeExchange names one prize by its own id
// and sends no amount. Both take the delivery address through addReceiver.
void VqApiRequest::requestAwardTicket2(int prizeTemplateId, int amount, const PrizeReceiver& receiver) {
    ApiForm form = uidKey();
    form.add("PrizeTemplateId", prizeTemplateId).add("ExchangeAmount", amount);
    addReceiver(form, receiver);
    form.add("AppId", appId());
    send(Method::Post, "/v2/Prize/PrizeTicketExchange", form, publisher(EVENT_AWARD_TICKET_EXCHANGE));
}

void VqApiRequest::requestAwardRecord(int pageIndex, int pageSize) {
    sendPaged<ExchangeRecord>(Method::Get, "/v2/Prize/PrizeExchangeLogList", pageIndex, pageSize,
                              EVENT_PRIZE_RECORD_LIST, EVENT_PRIZE_RECORD_NEXT_LIST);
}

void VqApiRequest::requestPrizeList(int pageIndex, int pageSize) {
    sendPaged<PrizeRecord>(Method::Post, "/v2/Prize/MyPrizeList", pageIndex, pageSize, EVENT_PRIZE_LIST,
                           EVENT_PRIZE_LIST_NEXT_LIST);
}

void VqApiRequest::requestPrizeDetail(int prizeId) {
    ApiForm form = uidKey();
    form.add("PrizeId", prizeId).add("AppId", appId());
    send(Method::Post, "/v2/Prize/PrizeDetail", form, publisher(EVENT_PRIZE_DETAIL));
}

void VqApiRequest::requestPrizeExchange(int prizeId, const PrizeReceiver& receiver) {
    ApiForm form = uidKey();
    form.add("PrizeId", prizeId);
    addReceiver(form, receiver);
    form.add("AppId", appId());
    send(Method::Post, "/v2/Prize/PrizeExchange", form, publisher(EVENT_PRIZE_ECHANGE));
}

// The auction house.

void VqApiRequest::requestAuctionItemsOrder(std::string_view auctionCode) {
    // The auction queries send the identity as uid and key, the auction POSTs below as Uid and
    // Key. The values are the same, so exchanging the two helpers changes the field names that the
    // server receives.
    ApiForm form = lowerUidKey();
    form.add("AuctionCode", auctionCode).add("AppId", appId());
    send(Method::Get, "/v2/Auction/AuctionItemsOrder", form, publisher(EVENT_AUCTION_SEARCH));
}

void VqApiRequest::requestMineAuctionList() {
    ApiForm form = lowerUidKey();
    form.add("AppId", appId());
    send(Method::Get, "/v2/Auction/MyAuctionItemsOrder", form, publisher(EVENT_AUCTION_MINE_LIST));
}

void VqApiRequest::requestAuctionItemsPackage() {
    ApiForm form = lowerUidKey();
    form.add("AppId", appId());
    send(Method::Get, "/v2/Auction/UserAuctionItems", form, publisher(EVENT_AUCTION_PACKAGE));
}

void VqApiRequest::requestAuctionItem(int itemId, Amount price, Amount count,
                                      ApiCallback<AuctionSaleAnswer> done) {
    // Selling, revoking and buying report to done and start no follow-up request. A caller that
    // wants the auction lists as they stand afterwards has to request them again.
    ApiForm form = uidKey();
    form.add("ItemId", itemId).add("Price", price).add("AuctionCount", count).add("AppId", appId());
    send(Method::Post, "/v2/Auction/ItemAuction", form, std::move(done));
}

void VqApiRequest::requestRevokeAuctionItem(std::int64_t auctionId, ApiCallback<Envelope> done) {
    ApiForm form = uidKey();
    form.add("AuctionId", auctionId).add("AppId", appId());
    send(Method::Post, "/v2/Auction/ItemCancel", form, std::move(done));
}

void VqApiRequest::requestAuctionBuyProps(std::int64_t auctionId, ApiCallback<Envelope> done) {
    ApiForm form = uidKey();
    form.add("AuctionId", auctionId).add("AppId", appId());
    send(Method::Post, "/v2/Auction/BuyProps", form, std::move(done));
}

} // namespace veruvu
