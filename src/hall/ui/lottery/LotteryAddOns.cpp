// The wheels' add-ons that the app carries: the rules texts, which are data files, and the ways to more
// draws, found by their id.

#include "engine/storage/Resources.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/ui/lottery/LotteryLayer.h"
#include "host/HallConstants.h"
#include "host/Myself.h"
#include "host/Popups.h"

#include <fmt/core.h>

namespace veruvu {

namespace {

/// A few hands of the black-five game earn draws.
void playTheGame() {
    theVqClientLogic->processAppUrl(
        fmt::format("vavuzu://goto_game?gameid={}", HallConstants::GAME_ID_BLACK_FIVE));
}

void bindTheMobile() {
    if (theMyself->IsBindMobile())
        return theMessageBoxLayer->show(ClientString::STRING_BINDED);
    if (const auto& bind = theScreenOpeners->bindMobileLayer)
        addToRunningScene(bind());
}

} // namespace

std::optional<std::string> lotteryRuleText(LotteryType type) {
    const std::string_view file =
        type == LotteryType::Ordinary ? "lottery/rule.json" : "lottery/collection_rule.json";
    if (!theResources->exists(file))
        return std::nullopt;
    const auto rule = readJsonToTable(file);
    if (!rule.is_object() || !rule.contains("info") || !rule["info"].is_string())
        return std::nullopt;
    return rule["info"].get<std::string>();
}

bool runLotteryApproach(int approachId) {
    switch (approachId) {
    case 1:
        playTheGame();
        return true;
    case 2:
        bindTheMobile();
        return true;
    default:
        return false;
    }
}

} // namespace veruvu
