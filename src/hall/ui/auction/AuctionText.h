#pragma once

#include "hall/core/EconomyAnswers.h"

#include <optional>
#include <string>
#include <string_view>

namespace veruvu {

// What the auction screens compute from lots and typed text, as free functions.

/// The code in a copied text: the letters and digits right after the first "->" that is followed by ASCII
/// letters and then ASCII digits. Nothing when the text holds no such code.
std::optional<std::string> findAuctionCode(std::string_view text);

/// Which state marks and buttons an own lot's row shows.
struct LotMarks {
    bool selling = false;
    bool overdue = false;
    bool sold = false;
    bool purchase = false;
    bool details = false;
    bool revoke = false;

    bool operator==(const LotMarks&) const = default;
};

/// A lot on sale is overdue from the second of its expiry on.
LotMarks lotMarks(const AuctionListing& lot, UnixTime now, std::int64_t me);

/// A price as a list row writes it: the shortened figure and its unit word.
std::string rowPriceText(Amount price);
/// The picture of an item of the package, by id, padded to three digits.
std::string packagePicture(int itemId);

/// The text copied for a buyer: the bare code on the desktop, else a sentence that the paste button reads.
std::string auctionShareText(std::string_view code, bool desktop, std::string_view gameName);

/// The sell dialog's count and price.
inline constexpr Amount kDefaultSellPrice = 100000;
inline constexpr Amount kMaxSellCount = 99;

/// A typed count: no number, or one below 1, gives 1; one above what is held gives what is held.
Amount sellCountOf(std::string_view typed, Amount held);
/// The number that a label shows, or `fallback` when it is empty or no number.
Amount shownNumberOr(std::string_view shown, Amount fallback);
bool canAddToSellCount(Amount count, Amount held);
bool canReduceSellCount(Amount count);

} // namespace veruvu
