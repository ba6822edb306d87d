#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

#include <map>

namespace veruvu::local {

/// A kind of prize that players win, from res/local/prizes.json.
struct PrizeTemplate {
    int templateId = 0;
    std::string name;
    /// How it is claimed: 0 goods sent to an address, 5 phone credit to the bound number, 1 coins.
    int type = 0;
    std::string detail;
    /// Coins paid into the wallet for each one claimed, for prizes of coins.
    Amount wealth = 0;

    VERUVU_FIELDS(templateId, name, type, detail, wealth)
};

/// Throws, naming the file, when it is missing or malformed.
std::map<int, PrizeTemplate> loadPrizeTemplates();

/// The prizes a player has won and not claimed, 20 a page, their details, and their claim. A claim of goods
/// needs a complete address, one of phone credit a bound number; coins go into the wallet through the
/// ledger. A prize is claimed once, and not after it has expired.
void addPrizeService(WebRouter& router, const Centre& centre, std::map<int, PrizeTemplate> templates);

} // namespace veruvu::local
