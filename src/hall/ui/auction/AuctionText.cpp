/*
 * Gathers the auction rules that need no widgets: finding a code in pasted text, choosing the
 * marks of a row, wording prices and share texts, and bounding counts. Time, player id and held
 * count come in as arguments, so the results depend on these and on configured strings and limits,
 * not on the state of a layer.
 */
#include "hall/ui/auction/AuctionText.h"

#include "base/Text.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"

#include <fmt/core.h>

namespace veruvu {

namespace {

constexpr std::string_view kCodeMark = "->";

// Own ASCII tests, because std::isalpha depends on the locale and is undefined for negative char
// values, which the bytes of UTF-8 text can be.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The length of the run at `from` of characters that pass.
std::size_t runOf(std::string_view text, std::size_t from, bool (*passes)(char)) {
    std::size_t end = from;
    while (end < text.size() && passes(text[end]))
        ++end;
    return end - from;
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // word is not replaced again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

// Takes the first mark followed directly by letters and then digits. In "-> x ->AB12 ok" the first
// mark is followed by a space and passed over, and the second gives "AB12". Letters without digits
// do not count, and the search goes on from the next mark.
std::optional<std::string> findAuctionCode(std::string_view text) {
    for (auto at = text.find(kCodeMark); at != std::string_view::npos; at = text.find(kCodeMark, at + 1)) {
        const auto start = at + kCodeMark.size();
        const auto letters = runOf(text, start, isAsciiLetter);
        const auto digits = letters > 0 ? runOf(text, start + letters, isAsciiDigit) : 0;
        if (digits > 0)
            return std::string(text.substr(start, letters + digits));
    }
    return std::nullopt;
}

LotMarks lotMarks(const AuctionListing& lot, UnixTime now, std::int64_t me) {
    using namespace HallConstants;
    const auto state = lot.AuctionStatus.value_or(AUCTION_ITEM_STATE_NO_SELL);
    const bool onSale = state == AUCTION_ITEM_STATE_SELLING;
    // With ExpireTime 1000 a lot on sale is running at 999 and overdue at 1000; without an expire
    // time it is overdue at once. A missing status is read as not on sale.
    const bool running = onSale && lot.ExpireTime && now < *lot.ExpireTime;
    const bool sold = state == AUCTION_ITEM_STATE_SOLD;
    return {.selling = running,
            .overdue = state == AUCTION_ITEM_STATE_CANCEL || (onSale && !running),
            .sold = sold && lot.AuctioneerId == me,
            .purchase = sold && lot.DealerId == me,
            .details = sold,
            .revoke = running};
}

std::string rowPriceText(Amount price) {
    const auto shortened = wealthConvertion(price);
    switch (shortened.unit) {
    case WealthUnit::TenThousands:
        return shortened.text + "万";
    case WealthUnit::HundredMillions:
        return shortened.text + "亿";
    default:
        return shortened.text;
    }
}

std::string packagePicture(int itemId) {
    // Ids are padded to three digits: 7 gives 007.png, and 1234 stays 1234.png.
    return fmt::format("images/addin/package/{:03d}.png", itemId);
}

std::string auctionShareText(std::string_view code, bool desktop, std::string_view gameName) {
    if (desktop)
        return std::string(code);
    std::string text(ClientString::STRING_AUCTION_ITEM_TEXT);
    replaceAll(text, "$GameName$", gameName.empty() ? ClientString::STRING_CLIENT_NAME : gameName);
    replaceAll(text, "$OrderNumber$", code);
    return text;
}

Amount sellCountOf(std::string_view typed, Amount held) {
    // Text that is no number counts as 0 and so becomes 1. With 5 held, "12" gives 5. The general
    // maximum is not applied here but in setCount, which also lifts a result of 0 back to 1 when
    // nothing is held.
    const auto count = parseInteger(trim(typed)).value_or(0);
    if (count <= 0)
        return 1;
    return std::min(count, held);
}

Amount shownNumberOr(std::string_view shown, Amount fallback) {
    return parseInteger(trim(shown)).value_or(fallback);
}

bool canAddToSellCount(Amount count, Amount held) {
    // Both limits are strict, since the question is whether one more still fits: with 5 held, a
    // count of 5 can't be raised.
    return count < held && count < kMaxSellCount;
}

bool canReduceSellCount(Amount count) {
    return count > 1;
}

} // namespace veruvu
