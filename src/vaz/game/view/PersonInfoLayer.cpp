/*
 * Fills a card with one player's details and places it beside that player's seat. The view number
 * is turned into a chair and the chair into a user; when this finds nobody, the card removes
 * itself, so it must already have a parent when show is called.
 */
#include "vaz/game/view/PersonInfoLayer.h"

#include "engine/widget/Widgets.h"
#include "vaz/game/view/PlayerFaces.h"
#include "vaz/game/view/TableAccess.h"

#include <fmt/core.h>

namespace veruvu::vaz {

std::string winRateText(int hundredths) {
    // The scale is a double so that the division keeps the fraction; 5234 / 100 in whole numbers
    // would lose the .34.
    constexpr double kPercentScale = 100;
    return fmt::format("{}%", hundredths / kPercentScale);
}

void PersonInfoLayer::onInit() {
    LayoutLayerBase::onInit();
    setResourceFilename(std::string(kLayout));
}

void PersonInfoLayer::onLinkBtnCallBack() {
    m_rootNode->find<Widget>("panel_touch").onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended)
            removeFromParent();
    });
}

void PersonInfoLayer::show(int view) {
    auto* data = tableData();
    const int chair = data ? data->viewToChair(view) : GameTable::INVALID_CHAIR_ID;
    const auto* user = data ? data->getChair(chair) : nullptr;
    if (!user)
        return removeFromParent();

    auto& card = m_rootNode->find("node_personal_info");
    card.find<Label>("text_nick").setText(user->GetNickName());
    card.find<Label>("text_gold").setNumber(user->GetWealth());
    card.find<Label>("text_win").setText(winRateText(user->GetWinRate()));
    card.find<Label>("text_id").setNumber(user->GetId());
    card.find<Label>("text_round")
        .setText(
            fmt::format("{}胜/{}平/{}负", user->GetWinRound(), user->GetDrawRound(), user->GetLostRound()));
    auto& head = card.find<ImageView>("img_head");
    PlayerFaces::load(head, *user);
    card.setPosition(m_rootNode->find(fmt::format("node_pos_{}", view)).position());
    // data needs no check here, because the user was found through it.
    head.find("img_owner").setVisible(data->isInBoxRoom() && data->getOwnerChairId() == chair);
}

} // namespace veruvu::vaz
