/*
 * Keeps a mailbox for each player and fills it from a fixed set of shipped letters. No background
 * job sends them: deliver copies the missing letters into the mails table when a player lists the
 * mailbox or when the unread count is asked for. Reading, claiming and deleting then work on those
 * rows, and grant is the one place where an attachment is paid and marked as taken. Each request
 * does its work in one transaction, so a mail's state is checked and changed together.
 */
#include "local/web/MailServices.h"

#include "base/Json.h"
#include "base/Log.h"
#include "local/store/Store.h"

namespace veruvu::local {

namespace {

// The UNIQUE pair lets deliver run again and again without sending a letter twice. The columns
// acquired and deleted hold the time of the event, and NULL means that it has not happened.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS mails (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    letter TEXT NOT NULL,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    created INTEGER NOT NULL,
    expires INTEGER NOT NULL,
    readed INTEGER NOT NULL DEFAULT 0,
    attachment TEXT,
    acquired INTEGER,
    deleted INTEGER,
    UNIQUE (user_id, letter)
);
)sql";

constexpr std::string_view kNoMail = "没有找到这封邮件";
constexpr std::string_view kTaken = "附件已经领取过了";
constexpr std::string_view kExpired = "邮件已过期，附件无法领取";
constexpr std::string_view kNoAttachment = "这封邮件没有附件";
constexpr std::string_view kNothingToTake = "没有可以领取的附件";
constexpr std::int64_t kDaySeconds = 86400;

// The values of GiveItemType that grant can pay; it refuses an attachment containing any other.
enum GiftKind : int { kWealth = 0, kItem = 2, kAwardTicket = 4, kDiamond = 11, kActivityPoints = 13 };

struct StoredMail {
    std::int64_t id = 0;
    std::string title, body;
    UnixTime created = 0, expires = 0;
    bool readed = false;
    std::optional<MailEnclosure> attachment;
    bool acquired = false;
};

// mailOf reads these columns by position, so the order here and the indexes there must change
// together. The time of acquired is reduced to 0 or 1.
constexpr std::string_view kColumns =
    "id, title, body, created, expires, readed, attachment, acquired IS NOT NULL";

StoredMail mailOf(const Row& row) {
    StoredMail mail{row.integer(0), row.text(1),    row.text(2),
                    row.integer(3), row.integer(4), row.integer(5) != 0};
    if (!row.isNull(6))
        mail.attachment = decodeJsonText<MailEnclosure>(row.text(6));
    mail.acquired = row.integer(7) != 0;
    return mail;
}

Json answerOf(const StoredMail& mail) {
    Json json{{"Id", mail.id},
              {"Title", mail.title},
              {"Body", mail.body},
              {"CreateTime", mail.created},
              {"ExpireTime", mail.expires},
              {"Readed", mail.readed}};
    // The enclosure is written first because Acquired is then added inside it. That flag comes
    // from the mail's row and not from the stored attachment text.
    if (mail.attachment) {
        json["Attachment"] = *mail.attachment;
        json["Attachment"]["Acquired"] = mail.acquired;
    }
    return json;
}

/// The gifts of an attachment, whichever form it has.
std::vector<MailGift> giftsOf(const MailEnclosure& attachment) {
    // A single item is turned into a gift list of one, so that grant has only one form to deal
    // with. A Type that does not match the part that is filled in falls through to the empty list,
    // which grant refuses.
    if (attachment.Type == 1 && attachment.Item)
        return {{kItem, attachment.Item->Id, attachment.Item->Count, ""}};
    if (attachment.Type == 2 && attachment.Package)
        return attachment.Package->Items;
    return {};
}

class MailService {
public:
    MailService(const Centre& centre, std::vector<ShippedLetter> letters)
        : _centre(centre), _letters(std::move(letters)) {}

    HttpResponse list(const WebCall& call) const {
        Json mails = Json::array();
        _centre.store.transact([&](Transaction& transaction) {
            // Delivering before the query lets a letter appear in the very first list a player
            // asks for.
            deliver(transaction, *call.user);
            for (const auto& row :
                 transaction.rows(fmt::format("SELECT {} FROM mails WHERE user_id = ? AND deleted IS NULL "
                                              "AND expires > ? ORDER BY created DESC, id",
                                              kColumns),
                                  {*call.user, theClock->now()}))
                mails.push_back(answerOf(mailOf(row)));
        });
        return WebReply::json(mails);
    }

    HttpResponse read(const WebCall& call) const {
        const bool found = _centre.store.transact([&](Transaction& transaction) {
            // SQLite counts the rows an UPDATE matches even if the value stays the same, so
            // reading a mail twice still succeeds. The user_id condition keeps a player from
            // marking someone else's mail. A missing Id becomes 0, which matches no row because
            // automatic ids start at 1.
            transaction.run("UPDATE mails SET readed = 1 WHERE id = ? AND user_id = ? AND deleted IS NULL",
                            {call.integer("Id").value_or(0), *call.user});
            return transaction.changes() > 0;
        });
        return found ? WebReply::success() : WebReply::refusal(kNoMail);
    }

    HttpResponse claimOne(const WebCall& call) const {
        // The callback returns the reason for a refusal, or nullopt once the attachment is paid.
        // The order of the checks decides which reason is given: a mail that is both taken and
        // expired is reported as taken.
        const auto refusal =
            _centre.store.transact([&](Transaction& transaction) -> std::optional<std::string_view> {
                const auto row = transaction.row(
                    fmt::format("SELECT {} FROM mails WHERE id = ? AND user_id = ? AND deleted IS NULL",
                                kColumns),
                    {call.integer("Id").value_or(0), *call.user});
                if (!row)
                    return kNoMail;
                const auto mail = mailOf(*row);
                if (!mail.attachment)
                    return kNoAttachment;
                if (mail.acquired)
                    return kTaken;
                // A mail is expired from the very second of its expiry time, in line with the
                // "expires > ?" of the list.
                if (mail.expires <= theClock->now())
                    return kExpired;
                if (!grant(transaction, *call.user, mail))
                    return kNothingToTake;
                return std::nullopt;
            });
        return refusal ? WebReply::refusal(*refusal) : WebReply::success();
    }

    HttpResponse claimAll(const WebCall& call) const {
        Json packages = Json::array(), items = Json::array();
        _centre.store.transact([&](Transaction& transaction) {
            const auto rows = transaction.rows(
                fmt::format(
                    "SELECT {} FROM mails WHERE user_id = ? AND deleted IS NULL AND attachment IS NOT "
                    "NULL AND acquired IS NULL AND expires > ? ORDER BY id",
                    kColumns),
                {*call.user, theClock->now()});
            for (const auto& row : rows) {
                const auto mail = mailOf(row);
                // A mail that cannot be paid is skipped and stays unclaimed, while the rest are
                // still paid. The answer lists only what was granted.
                if (!mail.attachment || !grant(transaction, *call.user, mail))
                    continue;
                // The item is present here: grant returned true, so giftsOf found a gift, and for
                // Type 1 it does so only when Item is set.
                if (mail.attachment->Type == 1)
                    items.push_back(*mail.attachment->Item);
                else
                    for (const auto& gift : giftsOf(*mail.attachment))
                        packages.push_back(gift);
            }
        });
        return WebReply::success({{"Attachment", {{"PackageItemsGroup", packages}, {"ItemsGroup", items}}}});
    }

    HttpResponse remove(const WebCall& call) const {
        _centre.store.transact([&](Transaction& transaction) {
            // Removes the mails that are finished with: expired ones, and read ones with nothing
            // left to claim. An unexpired mail stays while it is unread or its attachment is not
            // taken. The row is only marked, because deliver would send the letter again if its
            // row were gone.
            transaction.run("UPDATE mails SET deleted = ? WHERE user_id = ? AND deleted IS NULL AND "
                            "(expires <= ? OR (readed = 1 AND (attachment IS NULL OR acquired IS NOT NULL)))",
                            {theClock->now(), *call.user, theClock->now()});
        });
        return WebReply::success();
    }

    /// Puts each shipped letter that the player has not had yet into the mailbox.
    void deliver(Transaction& transaction, UserId user) const {
        // One time serves the whole batch, so letters delivered together share their creation time
        // and the list falls back on id to order them.
        const UnixTime now = theClock->now();
        for (const auto& letter : _letters) {
            // Stays null for a letter without an attachment, which the IS NULL tests in the
            // queries depend on.
            SqlValue attachment = nullptr;
            if (letter.attachment)
                attachment = jsonText(Json(*letter.attachment));
            // OR IGNORE passes over a letter whose row exists, even a deleted one. Title, body and
            // attachment are copies, so changing a shipped letter under the same key does not
            // alter mails already delivered. The expiry runs from delivery to this player: 7 days
            // means now + 604800 seconds.
            transaction.run("INSERT OR IGNORE INTO mails (user_id, letter, title, body, created, expires, "
                            "attachment) VALUES (?, ?, ?, ?, ?, ?, ?)",
                            {user, letter.key, letter.title, letter.body, now,
                             now + letter.days * kDaySeconds, attachment});
        }
    }

private:
    /// Pays the attachment and marks it taken; false, and nothing paid, when it holds nothing payable.
    bool grant(Transaction& transaction, UserId user, const StoredMail& mail) const {
        // The caller must have checked that there is an attachment and that it has not been taken;
        // neither is tested here. The loop below only collects, so a gift refused halfway through
        // leaves nothing paid.
        const auto gifts = giftsOf(*mail.attachment);
        std::vector<Posting> postings;
        std::vector<std::pair<int, Amount>> items;
        for (const auto& gift : gifts) {
            if (gift.GiveItemCount <= 0)
                return false;
            switch (gift.GiveItemType) {
            case kWealth:
                postings.push_back({Purse::Wealth, gift.GiveItemCount});
                break;
            case kAwardTicket:
                postings.push_back({Purse::AwardTicket, gift.GiveItemCount});
                break;
            case kDiamond:
                postings.push_back({Purse::Diamond, gift.GiveItemCount});
                break;
            case kActivityPoints:
                postings.push_back({Purse::ActiveScore, gift.GiveItemCount});
                break;
            case kItem:
                // One item that the catalogue does not know refuses the whole attachment,
                // including any coins beside it.
                if (!_centre.catalogue.items.contains(static_cast<int>(gift.GiveItemParam1)))
                    return false;
                items.emplace_back(static_cast<int>(gift.GiveItemParam1), gift.GiveItemCount);
                break;
            default:
                return false;
            }
        }
        // Without this check an empty package would count as paid and be marked as taken.
        if (gifts.empty())
            return false;
        constexpr std::string_view kReason = "mail attachment";
        // All purses go into a single posting made before any item is added, so a refusal here can
        // still be a plain false. After it the purses may have been credited, which is why a
        // failing item throws instead.
        if (!postings.empty() && !_centre.ledger.post(transaction, user, postings, kReason))
            return false;
        for (const auto& [item, count] : items)
            if (!_centre.ledger.changeItem(transaction, user, item, count, kReason))
                throw StoreError("a mail's item could not be added");
        // Claiming also marks the mail as read, so it leaves the unread count and remove can take
        // it without the player opening it.
        transaction.run("UPDATE mails SET acquired = ?, readed = 1 WHERE id = ?", {theClock->now(), mail.id});
        return true;
    }

    Centre _centre;
    std::vector<ShippedLetter> _letters;
};

// The content file is an object with a letters member and not a bare array; this type gives
// readContent that shape.
struct LetterFile {
    std::vector<ShippedLetter> letters;
    VERUVU_FIELDS(letters)
};

} // namespace

std::vector<ShippedLetter> loadShippedLetters() {
    return readContent<LetterFile>("mails.json").letters;
}

namespace {

// Uses the same conditions as the list, plus unread, so the number agrees with what the player
// finds there. Expired and deleted mails do not count.
int unreadMailCount(Transaction& transaction, UserId user) {
    const auto row = transaction.row(
        "SELECT COUNT(*) FROM mails WHERE user_id = ? AND deleted IS NULL AND readed = 0 AND expires > ?",
        {user, theClock->now()});
    return row ? static_cast<int>(row->integer(0)) : 0;
}

} // namespace

UnreadLetters addMailService(WebRouter& router, const Centre& centre, std::vector<ShippedLetter> letters) {
    centre.store.addTables(kSchema);
    // The route handlers and the returned function share this service, so it lives until the last
    // of them is gone.
    auto service = std::make_shared<MailService>(centre, std::move(letters));
    router.add("GET", "/v2/mails", kSession, [service](const WebCall& call) { return service->list(call); });
    router.add("DELETE", "/v2/mails", kSession,
               [service](const WebCall& call) { return service->remove(call); });
    router.add("POST", "/v2/MailReaded/{Id}", kSession,
               [service](const WebCall& call) { return service->read(call); });
    router.add("POST", "/v2/MailAttachment/{Id}", kSession,
               [service](const WebCall& call) { return service->claimOne(call); });
    router.add("POST", "/v2/MailAttachments", kSession,
               [service](const WebCall& call) { return service->claimAll(call); });
    // Delivers before counting, so letters the player has not yet received are included even if
    // the mailbox was never opened. It works in the caller's transaction and opens none of its
    // own.
    return [service](Transaction& transaction, UserId user) {
        service->deliver(transaction, user);
        return unreadMailCount(transaction, user);
    };
}

} // namespace veruvu::local
