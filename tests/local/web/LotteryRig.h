#pragma once

#include "base/Json.h"
#include "base/Text.h"
#include "engine/storage/Codecs.h"
#include "local/store/Crypto.h"

#include <filesystem>
#include <fstream>

namespace veruvu::testing {

/// A resource folder whose centre draws one known slot on each wheel: the slot of `ordinaryWin` on the
/// free wheel (1) and that of `collectionWin` on the paid one (2), which costs `fee` coins. An id that the
/// client's wheels lack stands for a prize on no slot. `winners` earlier winners head the list of winners;
/// `ordinaryRules` replace those of the free wheel (3 free draws a day, no bonus draws).
class LotteryRig {
public:
    static constexpr int kSlots = 8;

    LotteryRig(int ordinaryWin, int collectionWin, Amount fee = 20000, int winners = 0,
               const Json& ordinaryRules = Json::object())
        : _folder(std::filesystem::temp_directory_path() / ("lottery-rig-" + local::randomHex(6))) {
        const auto slot = [](int id, int won) {
            Json slot{
                {"lotteryItemId", id}, {"name", fmt::format("奖品{}", id)}, {"weight", id == won ? 1 : 0}};
            if (id == 17)
                slot["prizeTemplateId"] = 1001;
            else if (id == 27)
                slot["prizeTemplateId"] = 1003;
            else if (id != 18 && id != 28)
                slot["wealth"] = id * 1000;
            return slot;
        };
        const auto wheel = [&](int first, int won) {
            Json items = Json::array();
            for (int id = first; id < first + kSlots; ++id)
                items.push_back(slot(id, won));
            if (won < first || won >= first + kSlots)
                items.push_back(slot(won, won));
            return items;
        };
        const Json ordinary = wheel(11, ordinaryWin), collection = wheel(21, collectionWin);
        Json earlier = Json::array();
        for (int winner = 1; winner <= winners; ++winner)
            earlier.push_back({{"Nickname", fmt::format("赢家{}", winner)}, {"ItemName", "奖品"}});
        Json free{{"lotteryId", 1}, {"dailyDraws", 3}, {"items", ordinary}};
        free.update(ordinaryRules);
        const Json book{
            {"wheels", {free, {{"lotteryId", 2}, {"feeType", 1}, {"feeValue", fee}, {"items", collection}}}},
            {"earlierWinners", earlier}};
        std::filesystem::create_directories(_folder / "local");
        std::ofstream(_folder / "local" / "lottery.json") << jsonText(book);
    }
    ~LotteryRig() { std::filesystem::remove_all(_folder); }
    LotteryRig(const LotteryRig&) = delete;
    LotteryRig& operator=(const LotteryRig&) = delete;

    const Path& folder() const { return _folder; }

private:
    Path _folder;
};

} // namespace veruvu::testing
