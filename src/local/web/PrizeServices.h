#pragma once

#include "local/host/Centre.h"
#include "local/store/Ledger.h"
#include "local/web/WebRouter.h"

#include <map>

namespace veruvu::local {

/// A kind of prize that players win or buy with award tickets, from res/local/prizes.json.
struct PrizeTemplate {
    int templateId = 0;
    std::string name;
    /// How it is delivered: 0 goods sent to an address, 5 phone credit to the bound number, 1 coins and
    /// 6 diamonds paid into the wallet.
    int type = 0;
    std::string detail;
    /// Coins paid into the wallet for each one, for prizes of coins.
    Amount wealth = 0;
    /// Diamonds paid into the wallet for each one, for prizes of diamonds.
    Amount diamond = 0;
    /// Award tickets for one; 0 keeps it off the exchange, so that it can only be won.
    Amount price = 0;
    /// Pieces that the exchange hands out in all.
    Amount stock = 0;

    VERUVU_FIELDS(templateId, name, type, detail, wealth, diamond, price, stock)
};

/// Prize kinds, as the client knows them.
inline constexpr int kPrizeGoods = 0;
inline constexpr int kPrizeCoins = 1;
inline constexpr int kPrizePhoneCredit = 5;
inline constexpr int kPrizeDiamonds = 6;

/// Refusals that the claim and the exchange share.
inline constexpr std::string_view kNeedReceiver = "请完整填写收货人、地址和联系电话";
inline constexpr std::string_view kNeedBoundMobile = "请先绑定手机号";

/// The page that a paged list asks for: from 1 to a million, at most 100 rows, 20 when not given.
struct PageRequest {
    int index = 1;
    int size = 20;

    static PageRequest of(const WebCall& call);
    std::int64_t offset() const { return std::int64_t{index - 1} * size; }
};

/// The receiver of goods; each field is required.
struct Receiver {
    std::string name;
    std::string phone;
    std::string address;

    /// Nothing when a field is missing or empty.
    static std::optional<Receiver> of(const WebCall& call);
};

/// What `count` pieces of a prize of coins or diamonds pay into the wallet; nothing for the other kinds.
std::vector<Posting> prizeGrant(const PrizeTemplate& kind, Amount count);

/// Keeps one line of the player's exchange records: a ticket exchange or a claim of a won prize. Coins and
/// diamonds are granted at once; goods and phone credit wait for delivery.
void recordExchange(Transaction& transaction, UserId user, const PrizeTemplate& kind, Amount count,
                    const std::optional<Receiver>& receiver);

/// Throws, naming the file, when it is missing or malformed.
std::map<int, PrizeTemplate> loadPrizeTemplates();

/// The prizes a player has won and not claimed, 20 a page, their details, and their claim. A claim of goods
/// needs a complete address, one of phone credit a bound number; coins go into the wallet through the
/// ledger. A prize is claimed once, and not after it has expired. With it come the exchange of award
/// tickets and the records of both.
void addPrizeService(WebRouter& router, const Centre& centre, std::map<int, PrizeTemplate> templates);

} // namespace veruvu::local
