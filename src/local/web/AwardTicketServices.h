#pragma once

#include "local/web/PrizeServices.h"

namespace veruvu::local {

/// The tables of the exchange: what each template has handed out, and every exchange and claim.
extern const std::string_view kPrizeExchangeTables;

/// The prizes on offer for award tickets, 20 a page, their details with the stock left, the exchange, and
/// the player's records of exchanges and claims, newest first. An exchange pays with tickets through the
/// ledger and takes one from the stock; goods need a complete receiver, goods and phone credit a bound
/// number.
void addAwardTicketService(WebRouter& router, const Centre& centre,
                           std::shared_ptr<const std::map<int, PrizeTemplate>> templates);

} // namespace veruvu::local
