#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

/// One slot of a wheel as the centre draws it: its chance and what it pays. A slot that pays nothing is
/// the wheel's blank.
struct LotterySlot {
    int lotteryItemId = 0;
    std::string name;
    /// The chance of this slot against the others' weights.
    int weight = 0;
    Amount wealth = 0;
    Amount diamond = 0;
    Amount awardTicket = 0;
    /// An item of the shop, `itemCount` of it.
    int itemId = 0;
    Amount itemCount = 0;
    /// A physical prize, which the player claims at the prize exchange.
    int prizeTemplateId = 0;

    bool paysNothing() const {
        return wealth == 0 && diamond == 0 && awardTicket == 0 && itemCount == 0 && prizeTemplateId == 0;
    }

    VERUVU_FIELDS(lotteryItemId, name, weight, wealth, diamond, awardTicket, itemId, itemCount,
                  prizeTemplateId)
};

/// A wheel: free draws a day, or a fee for each draw.
struct LotteryWheel {
    int lotteryId = 0;
    /// Free draws a day; 0 for a wheel that charges.
    int dailyDraws = 0;
    /// The most draws a day on a free wheel, free and bonus ones together; 0 for no cap.
    int maxDrawsADay = 0;
    /// The ways to bonus draws, 0 where a way earns none: one draw for each this many hands played, and
    /// this many for a bound mobile.
    int handsPerBonusDraw = 0;
    int mobileBonusDraws = 0;
    /// What a draw costs: 0 lucky bags (the item `luckyBagItemId`), 1 coins, 2 diamonds, 3 award tickets.
    std::optional<int> feeType;
    Amount feeValue = 0;
    int luckyBagItemId = 0;
    std::vector<LotterySlot> items;

    VERUVU_FIELDS(lotteryId, dailyDraws, maxDrawsADay, handsPerBonusDraw, mobileBonusDraws, feeType, feeValue,
                  luckyBagItemId, items)
};

struct LotteryWinner {
    std::string Nickname;
    std::string ItemName;
    VERUVU_FIELDS(Nickname, ItemName)
};

struct LotteryBook {
    std::vector<LotteryWheel> wheels;
    /// Shown after the players' own wins, so that a new centre has a list of winners.
    std::vector<LotteryWinner> earlierWinners;

    const LotteryWheel* wheel(int lotteryId) const;

    VERUVU_FIELDS(wheels, earlierWinners)
};

/// From res/local/lottery.json; throws, naming the file, when it is missing or malformed.
LotteryBook loadLotteryBook();

/// The draws left on the free wheels (with the login info), the price of a draw, the latest winners, and
/// the draw itself: a free draw spends one of the day's or a bonus one, a paid one is charged through the
/// ledger, and the slot won is paid through the ledger or, for a physical prize, becomes a won prize to
/// claim.
void addLotteryService(WebRouter& router, const Centre& centre, LotteryBook book);

} // namespace veruvu::local
