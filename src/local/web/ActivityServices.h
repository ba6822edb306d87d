#pragma once

#include "local/host/Centre.h"
#include "local/web/QuestBook.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

/// One of the three exchanges: award tickets for rewards, or for a prize that is claimed later.
struct ExchangeKind {
    int type = 0;
    /// In award tickets.
    Amount price = 0;
    std::vector<QuestReward> rewards;
    /// The prize template won; 0 for none.
    int prize = 0;

    VERUVU_FIELDS(type, price, rewards, prize)
};

struct ExchangeActivity {
    int urlId = 0;
    std::vector<ExchangeKind> kinds;

    VERUVU_FIELDS(urlId, kinds)
};

/// An activity of quests on one bar; they start again each period of theirs.
struct ProgressActivity {
    int urlId = 0;
    std::vector<QuestRule> quests;

    VERUVU_FIELDS(urlId, quests)
};

/// The activities of res/local/activities.json.
struct ActivityBook {
    ExchangeActivity exchange;
    std::vector<ProgressActivity> progress;

    VERUVU_FIELDS(exchange, progress)
};

/// Throws, naming the file, when it is missing or malformed, or when a price, target or reward is not
/// positive.
ActivityBook loadActivityBook();

/// The exchange of award tickets, each kind once a day, and the progress quests of each activity, each
/// claimed once a period. Every charge and grant goes through the ledger.
void addActivityService(WebRouter& router, const Centre& centre, ActivityBook book);

} // namespace veruvu::local
