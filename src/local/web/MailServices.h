#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

// The records below go into answers as they stand.
using veruvu::to_json;

/// One thing that a mail carries, as the client reads it: a kind of reward (0 coins, 2 an item, 4 award
/// tickets, 11 diamonds, 13 activity points), the item for kind 2, how many and what it is called.
struct MailGift {
    int GiveItemType = 0;
    Amount GiveItemParam1 = 0;
    Amount GiveItemCount = 0;
    std::string GiveItemName;

    VERUVU_FIELDS(GiveItemType, GiveItemParam1, GiveItemCount, GiveItemName)
};

struct MailSingleItem {
    int Id = 0;
    Amount Count = 0;

    VERUVU_FIELDS(Id, Count)
};

struct MailGiftPackage {
    std::vector<MailGift> Items;

    VERUVU_FIELDS(Items)
};

/// What a mail carries: one item (type 1) or a package (type 2).
struct MailEnclosure {
    int Type = 0;
    std::optional<MailSingleItem> Item;
    std::optional<MailGiftPackage> Package;

    VERUVU_FIELDS(Type, Item, Package)
};

/// A letter that the centre sends every player once, from res/local/mails.json.
struct ShippedLetter {
    /// Tells the letters apart, so that each reaches a player only once.
    std::string key;
    std::string title;
    std::string body;
    /// How long it stays in the mailbox.
    int days = 7;
    std::optional<MailEnclosure> attachment;

    VERUVU_FIELDS(key, title, body, days, attachment)
};

/// Throws, naming the file, when it is missing or malformed.
std::vector<ShippedLetter> loadShippedLetters();

/// How many mails of a player are not read yet, expired ones left out, once the shipped letters that he has
/// not had are in his mailbox.
using UnreadLetters = std::function<int(Transaction&, UserId)>;

/// The mailbox: the list, reading, claiming one attachment or all of them, and deleting. Attachments are
/// paid through the ledger, once, and not after the mail has expired; deleting keeps every mail whose
/// attachment is still to be taken.
UnreadLetters addMailService(WebRouter& router, const Centre& centre, std::vector<ShippedLetter> letters);

} // namespace veruvu::local
