#pragma once

#include "base/Clock.h"
#include "hall/core/ApiAnswer.h"
#include "host/Records.h"

#include <vector>

namespace veruvu {

// The answers of the shop, prize-exchange and auction requests.

/// One page of a paged list. Pages count from 1.
template <class Row>
struct PagedAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// The rows of this page; missing means none.
    std::vector<Row> Items;
    std::optional<int> CurrentPageIndex;
    /// Rows in all pages.
    std::optional<int> TotalNum;

    /// The number of pages of `pageSize` rows, rounded up, whatever number the server gives.
    int pageCount(int pageSize) const {
        const int rows = TotalNum.value_or(0);
        return pageSize > 0 && rows > 0 ? rows / pageSize + (rows % pageSize != 0) : 0;
    }

    VERUVU_FIELDS(IsSuccess, Message, Items, CurrentPageIndex, TotalNum)
};

/// What award tickets can buy.
struct PrizeTemplate {
    std::optional<int> PrizeTemplateId;
    std::string PrizeName;
    std::optional<int> PrizeType;
    /// The price in award tickets.
    std::optional<Amount> ExchangePrice;

    VERUVU_FIELDS(PrizeTemplateId, PrizeName, PrizeType, ExchangePrice)
};

struct PrizeTemplateDetail {
    bool IsSuccess = false;
    std::string Message;
    std::string PrizeName;
    std::optional<std::string> PrizeDetail;
    /// The exchange is open only while some are in stock.
    std::optional<Amount> StockQty;

    VERUVU_FIELDS(IsSuccess, Message, PrizeName, PrizeDetail, StockQty)
};

/// A won prize that has not been claimed yet.
struct PrizeRecord {
    std::optional<int> PrizeId;
    std::string PrizeName;
    std::optional<Amount> PrizeNum;
    /// Chooses its picture.
    std::optional<int> PrizeTemplateId;
    /// Chooses how it is claimed.
    std::optional<int> PrizeType;

    VERUVU_FIELDS(PrizeId, PrizeName, PrizeNum, PrizeTemplateId, PrizeType)
};

struct PrizeDetailAnswer {
    bool IsSuccess = false;
    std::string Message;
    std::string PrizeName;
    std::optional<Amount> PrizeNum;
    /// Missing means that it never expires; a past time closes the claim.
    std::optional<UnixTime> ExpireTime;
    std::optional<std::string> PrizeDetail;

    VERUVU_FIELDS(IsSuccess, Message, PrizeName, PrizeNum, ExpireTime, PrizeDetail)
};

struct ExchangeRecord {
    std::string PrizeName;
    std::optional<UnixTime> PrizeExchangeTime;
    /// 1 = granted.
    std::optional<int> PrizeStatus;

    VERUVU_FIELDS(PrizeName, PrizeExchangeTime, PrizeStatus)
};

/// The answer to a web order. The pay flow hands every field, as text, to the payment plug-in.
struct RechargeOrderAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// Every field of the answer whose value is a text or a number, under its own name.
    StrStrMap fields;
};

bool readJson(const Json& json, RechargeOrderAnswer& target);

struct IsRechargedAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// The user has recharged before.
    std::optional<bool> IsRecharged;

    VERUVU_FIELDS(IsSuccess, Message, IsRecharged)
};

/// One lot of the auction house.
struct AuctionListing {
    /// The id for buying and revoking.
    std::optional<std::int64_t> ItemAuctionId;
    /// The code that players pass around to find the lot.
    std::string ItemAuctionCode;
    std::string ItemAuctionName;
    std::optional<Amount> AuctionCount;
    /// The price in coins.
    std::optional<Amount> AuctionPrice;
    std::optional<HallConstants::AuctionItemState> AuctionStatus;
    std::optional<UnixTime> ExpireTime;
    std::optional<std::int64_t> AuctioneerId;
    std::string AuctioneerNickname;
    std::optional<std::int64_t> DealerId;
    std::string DealerNickName;
    /// Shown as it comes.
    std::string DealTime;

    VERUVU_FIELDS(ItemAuctionId, ItemAuctionCode, ItemAuctionName, AuctionCount, AuctionPrice, AuctionStatus,
                  ExpireTime, AuctioneerId, AuctioneerNickname, DealerId, DealerNickName, DealTime)
};

/// The lots found by a code, or the user's own.
struct AuctionListings {
    bool IsSuccess = false;
    std::string Message;
    std::vector<AuctionListing> Records;

    VERUVU_FIELDS(IsSuccess, Message, Records)
};

/// An item that the user may put up for auction.
struct AuctionPackageItem {
    std::optional<int> ItemId;
    std::string ItemName;
    std::optional<Amount> ItemCount;

    VERUVU_FIELDS(ItemId, ItemName, ItemCount)
};

struct AuctionPackage {
    bool IsSuccess = false;
    std::string Message;
    std::vector<AuctionPackageItem> Records;

    VERUVU_FIELDS(IsSuccess, Message, Records)
};

struct AuctionSaleAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// The new lot's code.
    std::string ItemAuctionCode;

    VERUVU_FIELDS(IsSuccess, Message, ItemAuctionCode)
};

} // namespace veruvu
