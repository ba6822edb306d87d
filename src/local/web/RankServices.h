#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

/// One of the centre's computer people, who stands on the boards beside the people who play here.
struct RankRegular {
    std::string name;
    /// The face the person has at the tables.
    int faceId = 0;
    std::string motto;
    /// Activity points.
    Amount activity = 0;
    /// Hands won today.
    int wins = 0;

    VERUVU_FIELDS(name, motto, activity, wins)
};

/// Throws, naming the file, when it is missing or malformed, or names somebody who is none of the computer
/// people.
std::vector<RankRegular> loadRankRegulars();

/// The two boards: the activity board ranks by the activity points of the ledger, the winners board by the
/// hands won since local midnight, as the ledger's hand results tell. A player chooses whether he stands
/// on each board and what motto he shows.
void addRankService(WebRouter& router, const Centre& centre, std::vector<RankRegular> regulars);

} // namespace veruvu::local
