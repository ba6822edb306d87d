/*
 * Turns notice files and mail records into what the message screens show, without keeping state
 * between calls. Notices come out of XML, lifetimes become text, and attachments become either the
 * lines of one mail or the merged rewards of a claim. Both attachment paths take icon and caption
 * from the same lookup, so a gift looks alike in the mail and in the popup.
 */
#include "hall/ui/message/MailText.h"

#include "base/Text.h"
#include "engine/storage/Xml.h"
#include "hall/config/ClientString.h"

namespace veruvu {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kHourSeconds = 3600;
constexpr int kSingleItem = 1;
constexpr int kPackage = 2;

// Division drops the remainder, so unit - 1 is added first: 90000 seconds in days is 176399 /
// 86400 = 2.
std::int64_t roundedUp(std::int64_t value, std::int64_t unit) {
    return (value + unit - 1) / unit;
}

// A missing element gives no value, but an empty one gives an empty string, so an empty ItemName
// does not fall back to Name.
std::optional<std::string> textOf(const XmlElement& notice, std::string_view field) {
    const auto* element = notice.child(field);
    return element ? std::optional(std::string(trim(element->text))) : std::nullopt;
}

MailAttachmentLine lineOf(RewardType type, int itemId, Amount amount, std::optional<std::string> caption) {
    auto look = getRewardIconPathAndName(type, itemId, std::move(caption));
    MailAttachmentLine line{type, std::nullopt, amount, std::move(look.icon), std::move(look.caption)};
    // Only items get an id, which is what makes their picture open the item panel.
    if (type == RewardType::Item)
        line.itemId = itemId;
    return line;
}

} // namespace

std::vector<SystemNotice> readSystemNotices(std::string_view document) {
    const auto root = parseXml(document);
    if (!root || root->name != "ActivityList")
        return {};
    std::vector<SystemNotice> notices;
    for (const auto& element : root->children) {
        const auto id = textOf(element, "Id");
        const auto name = textOf(element, "Name");
        const auto number = id ? parseInt(*id) : std::nullopt;
        // An Id that is no number drops the element like a missing one; the dereferences below
        // rely on this check.
        if (element.name != "Activity" || !number || !name)
            continue;
        SystemNotice notice{.id = *number,
                            .itemName = textOf(element, "ItemName").value_or(*name),
                            .name = *name,
                            .info = textOf(element, "Info").value_or(""),
                            .timeText = textOf(element, "TimeText").value_or("")};
        // An empty Url counts as none, since the message layer shows its link button for any url
        // that is set.
        if (auto url = textOf(element, "Url"); url && !url->empty())
            notice.url = std::move(url);
        notices.push_back(std::move(notice));
    }
    return notices;
}

bool isMailTaken(const MailRecord& mail) {
    return !mail.Attachment || mail.Attachment->Acquired;
}

MailDeleteTime mailDeleteTime(std::int64_t secondsLeft) {
    // Exactly 86400 seconds already counts as urgent and reads 24 hours, while 86401 reads 2 days.
    // Zero or less is raised to 1 second and reads 1 hour.
    if (secondsLeft > kDaySeconds)
        return {fill(ClientString::STRING_MAIL_DEL_TIME1,
                     {{"$d$", std::to_string(roundedUp(secondsLeft, kDaySeconds))}}),
                false};
    return {fill(ClientString::STRING_MAIL_DEL_TIME2,
                 {{"$h$", std::to_string(roundedUp(std::max<std::int64_t>(secondsLeft, 1), kHourSeconds))}}),
            true};
}

std::vector<MailAttachmentLine> mailAttachmentLines(const MailRecord& mail) {
    std::vector<MailAttachmentLine> lines;
    if (!mail.Attachment)
        return lines;
    const auto& attachment = *mail.Attachment;
    // Type picks the branch, and the matching part must be present too; otherwise the mail has no
    // lines.
    if (attachment.Type == kSingleItem && attachment.Item && attachment.Item->Id)
        lines.push_back(
            lineOf(RewardType::Item, *attachment.Item->Id, attachment.Item->Count.value_or(0), {}));
    if (attachment.Type == kPackage && attachment.Package)
        for (const auto& gift : attachment.Package->Items)
            lines.push_back(lineOf(static_cast<RewardType>(gift.GiveItemType.value_or(0)),
                                   static_cast<int>(gift.GiveItemParam1.value_or(0)),
                                   gift.GiveItemCount.value_or(0), gift.GiveItemName));
    return lines;
}

// Package gifts come before single items. A missing count, type or id counts as 0 and does not
// drop the entry.
RewardList mailGrantedRewards(const MailAttachmentGroups& granted) {
    RewardList rewards;
    for (const auto& gift : granted.PackageItemsGroup) {
        const auto type = static_cast<RewardType>(gift.GiveItemType.value_or(0));
        const int item = static_cast<int>(gift.GiveItemParam1.value_or(0));
        auto look = getRewardIconPathAndName(type, item, gift.GiveItemName);
        mailRewardConfig(rewards, gift.GiveItemCount.value_or(0), std::move(look.icon),
                         std::move(look.caption), false, type, item);
    }
    for (const auto& item : granted.ItemsGroup) {
        const int id = item.Id.value_or(0);
        auto look = getRewardIconPathAndName(RewardType::Item, id);
        mailRewardConfig(rewards, item.Count.value_or(0), std::move(look.icon), std::move(look.caption),
                         false, RewardType::Item, id);
    }
    return rewards;
}

} // namespace veruvu
