/*
 * Sends the mail, rank board, round log and update check requests and hands each answer on as a
 * decoded record. Most methods fill a form and pass it to `send` with a receiver: `publisher` puts
 * the answer on the event bus, while the two rank edits give it to the caller's callback. Round
 * logs are also stored in `theHallDataMgr`, whose time mark shapes the next request. The update
 * check builds no form and fills a URL template instead.
 */
#include "base/Random.h"
#include "base/Text.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallEventType.h"
#include "host/AppShell.h"

#include <algorithm>

namespace veruvu {

using namespace HallEventType;

namespace {

constexpr int kLowestPercentile = 1;
constexpr int kHighestPercentile = 100;

} // namespace

// Mail.

void VqApiRequest::requestMailListDetail() {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    // The event's own type fixes the record that `send` decodes into, so no template argument is
    // needed here.
    send(Method::Get, "/v2/mails", form, publisher(EVENT_MAIL_LIST_DETAIL));
}

void VqApiRequest::requestMailListDetele() {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    // The path is the same as for the listing; the verb alone makes this a deletion.
    send(Method::Delete, "/v2/mails", form, publisher(EVENT_MAIL_LIST_DELETE));
}

void VqApiRequest::requestMailIdReceive(std::int64_t mailId) {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    // The mail's id travels in the path, and the form carries only the user and the app.
    send(Method::Post, "/v2/MailAttachment/" + std::to_string(mailId), form,
         publisher(EVENT_MAIL_ID_RECEIVE));
}

void VqApiRequest::requestMailListReceive() {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    send(Method::Post, "/v2/MailAttachments", form, publisher(EVENT_MAIL_LIST_RECEIVE));
}

void VqApiRequest::requestMailIdRead(std::int64_t mailId) {
    ApiForm form = uidKey();
    form.add("AppId", appId());
    send(Method::Post, "/v2/MailReaded/" + std::to_string(mailId), form, publisher(EVENT_MAIL_ID_READ));
}

// Rank boards: type 1 is the active-point board, 2 the winners board.

void VqApiRequest::requireUserVipRank() {
    ApiForm form = lowerUidKey();
    form.add("AppId", appId()).add("Spm", spm());
    send(Method::Get, "/v2/Rank/UserVipRank", form, publisher(EVENT_USER_VIP_RANK));
}

void VqApiRequest::requireGameWinRoundRank() {
    ApiForm form = lowerUidKey();
    form.add("AppId", appId());
    send(Method::Get, "/v2/Rank/GameWinRoundRank", form, publisher(EVENT_GAME_WIN_ROUND_RANK));
}

void VqApiRequest::requireEditRBStatus(int boardType, int status, ApiCallback<Envelope> done) {
    ApiForm form = uidKey();
    // Both values are ints, so swapping them would still compile: board 2 with status 1 must go
    // out as `RBStatus` 1 and `Type` 2.
    form.add("RBStatus", status).add("Type", boardType).add("AppId", appId());
    // `send` calls the callback without testing it, so the caller must pass a filled one; an empty
    // `std::function` throws when called.
    send(Method::Post, "/v2/Rank/EditRBStatus", form, std::move(done));
}

void VqApiRequest::requestEditSignATure(std::string_view motto, ApiCallback<Envelope> done) {
    ApiForm form = uidKey();
    form.add("SignATure", motto).add("AppId", appId());
    send(Method::Post, "/v2/Rank/EditSignATure", form, std::move(done));
}

// Private-table round logs, fetched by what is newer than the last answer's mark.

void VqApiRequest::requestBoxRecordList(std::string_view encodedGameIds) {
    ApiForm form = lowerUidKey();
    // `addEncoded` is used because a second encoding would turn each `%` of the list into `%25`.
    form.addEncoded("gameId", encodedGameIds).add("appId", appId());
    form.add("TimeStamp", theHallDataMgr->lastRoundLog.value_or(0));
    send<RoundLogAnswer>(Method::Get, "/v2/GameBox/RoundLogs", form,
                         [](const ApiAnswer<RoundLogAnswer>& answer) {
                             // Records and mark are stored before the event goes out, so listeners
                             // find the list up to date. An answer without a mark leaves the old
                             // one in force. With batches a, b and then c, d the list holds b, a,
                             // d, c, which reads from its end as c, d, a, b.
                             if (answer.succeeded()) {
                                 if (answer.data->TimeStamp)
                                     theHallDataMgr->lastRoundLog = answer.data->TimeStamp;
                                 // Each batch is stored in the reverse of the answer's order: read from
                                 // its end, the list gives the last batch first, each in the server's order.
                                 std::copy(answer.data->Data.rbegin(), answer.data->Data.rend(),
                                           std::back_inserter(theHallDataMgr->gameBoxRecordList));
                             }
                             theAnswerBus->publish(EVENT_BOX_RECORD_LIST, answer.ok);
                         });
}

// The update check goes to a URL template of its own.

void VqApiRequest::requestCheckAppUpdate() {
    // An unset `fullVersion` is replaced by an empty text, since calling an empty `std::function`
    // throws.
    std::string url =
        fill(_updateTemplate, {{"$appversion$", encodeUrl(_facts.fullVersion ? _facts.fullVersion() : "")},
                               {"$app$", encodeUrl(theHostConfig->GetAppName())},
                               {"$channel$", encodeUrl(channel())}});
    // Drawn only when asked for, so that the seeded chances of the rest stay as they are.
    if (contains(url, "$percentile$"))
        url = replaceAll(url, "$percentile$",
                         std::to_string(theRandom->between(kLowestPercentile, kHighestPercentile)));
    theVqApiClient->getDataFromUrl(url, whileAlive([](bool ok, const std::optional<Json>& data) {
                                       theAnswerBus->publish(
                                           EVENT_CHECK_UPDATE,
                                           decodeAnswer<UpdateCheckAnswer>(ok, data, "the update check"));
                                   }));
}

} // namespace veruvu
