#pragma once

#include "hall/common/RewardEntry.h"
#include "hall/core/SocialAnswers.h"

namespace veruvu {

/// A notice shipped with the app, in config/ActivityList.xml.
struct SystemNotice {
    int id = 0;
    /// The row's title; the name when the file gives none.
    std::string itemName;
    std::string name;
    std::string info;
    std::string timeText;
    std::optional<std::string> url;
};

/// The notices of the file, in its order. A missing, empty or malformed file, or one of another root,
/// gives none; an element without its required fields is left out.
std::vector<SystemNotice> readSystemNotices(std::string_view document);

/// A mail counts as taken when it carries nothing or what it carries has been claimed.
bool isMailTaken(const MailRecord& mail);

/// How long a mail stays, as its row says it, and whether the end is near.
struct MailDeleteTime {
    std::string text;
    bool urgent = false;
};
MailDeleteTime mailDeleteTime(std::int64_t secondsLeft);

/// One thing that a mail carries, as its detail shows it.
struct MailAttachmentLine {
    RewardType type = RewardType::Item;
    /// The item, for items; its panel opens on a tap.
    std::optional<int> itemId;
    Amount amount = 0;
    std::string icon;
    std::string caption;
};
std::vector<MailAttachmentLine> mailAttachmentLines(const MailRecord& mail);

/// The popup's lines for what taking every attachment granted, equal kinds merged; nothing when the answer
/// names nothing.
RewardList mailGrantedRewards(const MailAttachmentGroups& granted);

} // namespace veruvu
