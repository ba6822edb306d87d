/*
 * Checks the text rules of the auction pages: reading a code out of pasted text, choosing the
 * marks of a lot, and building share text, prices, picture paths and sell counts. The functions
 * are called with plain values, so no scene or driver is started. The share test feeds
 * auctionShareText back into findAuctionCode, which ties the writer and the reader of a code
 * together: a change to the mark in one must be made in the other.
 */
#include "hall/ui/auction/AuctionText.h"

#include "hall/config/ClientString.h"

#include <gtest/gtest.h>

namespace veruvu {

namespace {

using namespace HallConstants;

TEST(AuctionText, PasteFindsTheFirstMarkFollowedByLettersThenDigits) {
    struct Case {
        std::string_view text;
        std::optional<std::string> code;
    };
    // The code ends where its digits end, so "->AB123x9" gives AB123. A mark without letters and
    // then digits after it is passed over: in "->12AB ->AB ->VR000042<-" the third one wins.
    // Full-width letters do not count as letters.
    for (const auto& [text, code] : {
             Case{"拍卖码->AB123<-，快来买", "AB123"},
             Case{"拍卖码->AB123", "AB123"},
             Case{"->AB123x9", "AB123"},
             Case{"->12AB ->AB ->VR000042<-", "VR000042"},
             Case{"->ＡＢ123 and ->ab7", "ab7"},
             Case{"no code here", std::nullopt},
             Case{"->", std::nullopt},
         })
        EXPECT_EQ(findAuctionCode(text), code) << text;
}

TEST(AuctionText, ALotOnSaleIsOverdueFromTheSecondOfItsExpiry) {
    constexpr UnixTime kExpiry = 1'800'000'000;
    constexpr std::int64_t kMe = 100001;
    constexpr std::int64_t kOther = 100002;
    const auto lot = [kExpiry](AuctionItemState state, std::int64_t seller, std::int64_t buyer) {
        return AuctionListing{
            .AuctionStatus = state, .ExpireTime = kExpiry, .AuctioneerId = seller, .DealerId = buyer};
    };
    struct Case {
        AuctionListing lot;
        UnixTime now;
        LotMarks marks;
    };
    // Expiry matters to a lot on sale. A cancelled one is overdue even a second before it, and a
    // sold one keeps its sold or purchase mark, chosen by whether kMe is the seller or the buyer.
    for (const auto& [listing, now, marks] : {
             Case{lot(AUCTION_ITEM_STATE_SELLING, kMe, 0), kExpiry - 1, {.selling = true, .revoke = true}},
             Case{lot(AUCTION_ITEM_STATE_SELLING, kMe, 0), kExpiry, {.overdue = true}},
             Case{lot(AUCTION_ITEM_STATE_SELLING, kMe, 0), kExpiry + 1, {.overdue = true}},
             Case{lot(AUCTION_ITEM_STATE_CANCEL, kMe, 0), kExpiry - 1, {.overdue = true}},
             Case{lot(AUCTION_ITEM_STATE_SOLD, kMe, kOther), kExpiry - 1, {.sold = true, .details = true}},
             Case{
                 lot(AUCTION_ITEM_STATE_SOLD, kOther, kMe), kExpiry + 1, {.purchase = true, .details = true}},
         })
        EXPECT_EQ(lotMarks(listing, now, kMe), marks) << now - kExpiry;
}

TEST(AuctionText, TheSharedTextCarriesTheCodeWhereThePasteButtonLooks) {
    const auto text = auctionShareText("VR000042", false, "");
    EXPECT_EQ(findAuctionCode(text), "VR000042");
    EXPECT_NE(text.find(ClientString::STRING_CLIENT_NAME), std::string::npos);
    EXPECT_NE(auctionShareText("VR1", false, "挤黑五").find("挤黑五"), std::string::npos);
    EXPECT_EQ(auctionShareText("VR000042", true, "挤黑五"), "VR000042") << "the desktop copies the bare code";
}

TEST(AuctionText, PricesAndPicturesAsTheListsWriteThem) {
    EXPECT_EQ(rowPriceText(9999), "9999");
    EXPECT_EQ(rowPriceText(15000), "1.50万");
    EXPECT_EQ(packagePicture(7), "images/addin/package/007.png");
    EXPECT_EQ(packagePicture(1234), "images/addin/package/1234.png");
}

TEST(AuctionText, ATypedCountStaysWithinOneAndWhatIsHeld) {
    // Zero, text that is no number and an empty field all become 1, while 9 with 5 held is cut to
    // 5.
    EXPECT_EQ(sellCountOf("0", 5), 1);
    EXPECT_EQ(sellCountOf("x", 5), 1);
    EXPECT_EQ(sellCountOf("", 5), 1);
    EXPECT_EQ(sellCountOf("9", 5), 5);
    EXPECT_EQ(sellCountOf("3", 5), 3);
    EXPECT_TRUE(canAddToSellCount(3, 5));
    EXPECT_FALSE(canAddToSellCount(5, 5));
    EXPECT_FALSE(canAddToSellCount(kMaxSellCount, 200));
    EXPECT_FALSE(canReduceSellCount(1));
    EXPECT_EQ(shownNumberOr("", kDefaultSellPrice), kDefaultSellPrice);
}

} // namespace

} // namespace veruvu
