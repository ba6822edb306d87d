#include "local/web/BoxRecordServices.h"

#include "base/Text.h"
#include "local/room/PrivateTables.h"

namespace veruvu::local {

void addBoxRecordService(WebRouter& router, const Centre& centre) {
    PrivateTables::addTables(centre.store);
    router.add("GET", "/v2/GameBox/RoundLogs", {kLowerUidKey}, [centre](const WebCall& call) {
        std::vector<int> games;
        for (const auto& id : split(call.field("gameId").value_or(""), "&"))
            if (const auto game = parseInt(id))
                games.push_back(*game);
        const auto after = std::max<std::int64_t>(call.integer("TimeStamp").value_or(0), 0);
        auto [records, newest] = PrivateTables(centre).recordsAfter(*call.user, games, after);
        Json answer{{"Data", records}};
        // Without news the mark stays as the client sent it.
        answer["TimeStamp"] = newest.value_or(after);
        return WebReply::success(std::move(answer));
    });
}

} // namespace veruvu::local
