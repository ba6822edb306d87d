/*
 * Holds the lookups and small calculations that the prize dialogs share. Pictures and hot marks
 * come from theConfigMgr's tables by template id, and an id that is missing or not found has a
 * defined result in each lookup.
 */
#include "hall/ui/prize/PrizeLook.h"

namespace veruvu {

namespace {

const AwardImageEntry* awardEntry(std::optional<int> templateId) {
    if (!templateId)
        return nullptr;
    for (const auto& entry : theConfigMgr->getAwardJson())
        if (entry.id == *templateId)
            return &entry;
    return nullptr;
}

} // namespace

std::optional<std::string> defaultAwardPicture(std::optional<int> kind) {
    switch (kind.value_or(-1)) {
    case PRIZE_TYPE_WEALTH:
        return "images/Misc3/wealth_img.png";
    case PRIZE_TYPE_PHONE_CREDIT:
        return "images/Exchange/prizes/telephone_fare.png";
    case PRIZE_TYPE_DIAMOND:
        return "images/Misc3/diamond_img.png";
    default:
        return std::nullopt;
    }
}

// A configured image wins. An entry with an empty path is treated like no entry, and the kind's
// picture is then used if kindDefault allows it.
std::optional<std::string> awardPicture(std::optional<int> templateId, std::optional<int> kind,
                                        bool kindDefault) {
    if (const auto* entry = awardEntry(templateId); entry && !entry->imagePath.empty())
        return entry->imagePath;
    return kindDefault ? defaultAwardPicture(kind) : std::nullopt;
}

// A template without an entry gets the mark; an entry has to switch it off.
bool showsHotMark(std::optional<int> templateId) {
    const auto* entry = awardEntry(templateId);
    return !entry || entry->hot;
}

std::optional<std::string> wonPrizePicture(std::optional<int> templateId) {
    if (templateId)
        for (const auto& entry : theConfigMgr->getPrizeJson())
            if (entry.prizeId == *templateId)
                return entry.img;
    return std::nullopt;
}

// Gives the share of the list that lies above the newest page. With a page size of 20, 5 rows on
// page 3 give 40 / 45, about 88.9; a full page 3 gives 2 / 3, about 66.7. Zero rows take the
// full-page branch, and a page below 1 counts as 1.
double pageScrollPercent(int rows, int currentPage) {
    const double page = std::max(currentPage, 1);
    if (rows % kPrizePageSize != 0) {
        const double before = (page - 1) * kPrizePageSize;
        return before / (before + rows) * 100;
    }
    return (page - 1) / page * 100;
}

bool tipBubbleTakes(Node& bubble, Vec2 touch) {
    if (!bubble.isVisible())
        return false;
    if (!bubble.containsWorldPoint(touch))
        bubble.setVisible(false);
    // A touch inside the bubble is also taken, but leaves it open.
    return true;
}

std::string receiverAddress(const AddresseeDetail& receiver) {
    return receiver.province + receiver.city + receiver.district + receiver.address;
}

} // namespace veruvu
