// The rule screens of the private-table games, one sheet per game.
#include "hall/controller/Openers.h"
#include "hall/rules/GameBoxRuleLayer.h"

namespace veruvu {

namespace {

using Kind = RuleOption::Kind;

// For the sheets that offer a pay choice: a table of 8 rounds costs the owner 7 diamonds, or each
// player 2 when the cost is shared.
constexpr RuleCosts kPayChoiceCosts{.owner = {4, 7, 10}, .shared = {1, 2, 3}};
// For the sheets without pay boxes. Both rows are equal, so 8 rounds cost 2 whichever row is read.
constexpr RuleCosts kFixedCosts{.owner = {1, 2, 3}, .shared = {1, 2, 3}};

// Leaves `values` empty, because a ticked or unticked box already stands for 1 or 0. `tickAtLoad`
// keeps its default, which has a meaning for `OneOf` options only.
RuleOption onOff(std::string key, std::string box, int defaultValue) {
    return {
        .key = std::move(key), .kind = Kind::OnOff, .boxes = {std::move(box)}, .defaultValue = defaultValue};
}

// Boxes and values are matched by position, so both lists need the same length and order. The
// default is one of the values, not an index: with values 4, 5, 6, a default of 5 means the second
// box.
RuleOption oneOf(std::string key, std::vector<std::string> boxes, std::vector<int> values, int defaultValue,
                 bool tickAtLoad = true) {
    return {.key = std::move(key),
            .kind = Kind::OneOf,
            .boxes = std::move(boxes),
            .values = std::move(values),
            .defaultValue = defaultValue,
            .tickAtLoad = tickAtLoad};
}

/// The centre's card game: seats, runs through A-2-3 and doubling bombs, as its scene message carries them.
RuleSheet cardGame() {
    return {.gameId = 299,
            .options = {oneOf("ChairCount", {"seat_checkBox_0", "seat_checkBox_1", "seat_checkBox_2"},
                              {4, 5, 6}, 5),
                        onOff("A23Link", "opt_checkBox_a23", 0), onOff("BombDouble", "opt_checkBox_bomb", 0)},
            .payBoxes = std::pair{"pay_checkBox_0", "pay_checkBox_1"},
            .costs = kPayChoiceCosts};
}

RuleSheet game242() {
    // The one sheet that both repeats the pay rule in the options text and remembers its choices
    // between dialogs.
    return {.gameId = 242,
            .options = {onOff("EnableSwap", "opt_checkBox_swap", 1)},
            .payBoxes = std::pair{"pay_checkBox_0", "pay_checkBox_1"},
            .costs = kPayChoiceCosts,
            .payRuleInOptions = true,
            .remembersIn = "opt242"};
}

RuleSheet game336() {
    // The key in each dependency has to be that of the option bound to the dependent box:
    // `opt_checkBox_5` sets `EnableGang`, so unticking `opt_checkBox_2` writes 0 there. The box
    // numbers do not follow the order of the list, so match boxes by name.
    return {.gameId = 336,
            .options = {onOff("EnablePao", "opt_checkBox_2", 1), onOff("EnableBaida", "opt_checkBox_0", 1),
                        onOff("EnableFeng", "opt_checkBox_1", 1), onOff("EnableDianPao", "opt_checkBox_3", 0),
                        onOff("EnableBanker", "opt_checkBox_4", 0), onOff("EnableGang", "opt_checkBox_5", 0),
                        onOff("Enable7Dui", "score_checkBox_0", 0),
                        onOff("EnableGangKai", "score_checkBox_2", 0),
                        onOff("EnableSiHun", "score_checkBox_1", 0)},
            .dependencies = {{"opt_checkBox_2", "opt_checkBox_5", "EnableGang"},
                             {"opt_checkBox_0", "score_checkBox_1", "EnableSiHun"}},
            .costs = kFixedCosts,
            .coloursCost = false};
}

RuleSheet game340() {
    return {.gameId = 340,
            .options = {oneOf("QingLongTimes", {"score_checkBox_0", "score_checkBox_1", "score_checkBox_2"},
                              {20, 60, 100}, 20)},
            .costs = kFixedCosts};
}

RuleSheet game347() {
    // The value order differs between the pairs of boxes: the first box of `ZiMoAddDi` gives 1,
    // the first of `HuaPao` gives 0. `FengDingTimes` starts at -1 without ticking its box, so what
    // is shown at load comes from the layout. The owner's pay box comes first in the pair, and
    // here that is `pay_checkBox_2`.
    return {.gameId = 347,
            .options = {onOff("ChangeThree", "score_checkBox_4", 1),
                        onOff("HuJiaoZhuanYi", "score_checkBox_5", 1),
                        oneOf("ZiMoAddDi", {"radio_checkBox_11", "radio_checkBox_12"}, {1, 0}, 1),
                        oneOf("HuaPao", {"radio_checkBox_21", "radio_checkBox_22"}, {0, 1}, 0),
                        onOff("DaiYaoJiu", "score_checkBox_8", 0),
                        onOff("MenQingAndZhongZhang", "score_checkBox_9", 0),
                        onOff("JiangDui", "score_checkBox_10", 0), onOff("TianDiHu", "score_checkBox_11", 0),
                        oneOf("FengDingTimes",
                              {"scoretime_checkBox_0", "scoretime_checkBox_1", "scoretime_checkBox_2",
                               "scoretime_checkBox_3"},
                              {-1, 4, 8, 16}, -1, false)},
            .payBoxes = std::pair{"pay_checkBox_2", "pay_checkBox_1"},
            .costs = kPayChoiceCosts,
            .showsShortTip = false,
            .coloursCost = false};
}

// A sheet has to be listed here to be registered, and its game id has to be unique because the id
// completes the registered name.
std::vector<RuleSheet> allSheets() {
    return {cardGame(), game242(), game336(), game340(), game347()};
}

} // namespace

void registerGameBoxRules() {
    // The lambda copies the sheet, because the vector is gone after the loop while the opener
    // stays registered. The sheet with id 299 becomes "GameBoxRuleLayer299".
    for (auto& sheet : allSheets())
        theScreenOpeners->registerLayer("GameBoxRuleLayer" + std::to_string(sheet.gameId),
                                        [sheet] { return make<GameBoxRuleLayer>(sheet); });
}

} // namespace veruvu
