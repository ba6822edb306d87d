#pragma once

#include "engine/scene/Node.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/EconomyAnswers.h"

#include <optional>
#include <string>

namespace veruvu {

// What the prize screens show of a prize, as free functions of the data files and the answers.

/// How a prize reaches the player; the server sets it on every template and won prize.
enum PrizeType : int {
    PRIZE_TYPE_GOODS = 0,
    PRIZE_TYPE_WEALTH = 1,
    PRIZE_TYPE_PHONE_CREDIT = 5,
    PRIZE_TYPE_DIAMOND = 6,
};

/// Rows of one page of the exchange lists.
inline constexpr int kPrizePageSize = 20;

/// The picture of a kind when the award file names none; nothing for kinds without one.
std::optional<std::string> defaultAwardPicture(std::optional<int> kind);
/// The award file's picture of a template, else, when `kindDefault`, the default of its kind.
std::optional<std::string> awardPicture(std::optional<int> templateId, std::optional<int> kind,
                                        bool kindDefault);
/// A template is marked hot by its award entry, and also when the award file does not know it.
bool showsHotMark(std::optional<int> templateId);
/// The prize file's picture of a won prize, by its template.
std::optional<std::string> wonPrizePicture(std::optional<int> templateId);

/// Where a list jumps, in percent from the top, once page `currentPage` of `rows` rows has arrived: just
/// above the new rows.
double pageScrollPercent(int rows, int currentPage);

/// A tip bubble on show takes the touch that ends, and hides unless the touch is inside it. True when it
/// took the touch.
bool tipBubbleTakes(Node& bubble, Vec2 touch);

/// The address as it is sent: province, city, district and detail address, with no separator.
std::string receiverAddress(const AddresseeDetail& receiver);

} // namespace veruvu
