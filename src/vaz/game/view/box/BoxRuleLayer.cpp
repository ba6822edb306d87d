/*
 * Shows the private table's settings in a pop-up that a tap removes. The widgets are looked up
 * once under the panel, and onNodeLoaded needs them in place when it writes the client's options
 * and the current invitation into them. The texts are written once, so an open panel does not
 * follow later changes.
 */
#include "vaz/game/view/box/BoxRuleLayer.h"

#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "vaz/game/view/TableView.h"
#include "vaz/game/view/box/BoxTexts.h"
#include "vaz/game/view/box/BoxViews.h"

namespace veruvu::vaz {

BoxRuleLayer::BoxRuleLayer() {
    setResourceFilename(TableView::viewLayout("box/BoxRuleLayer"));
}

void BoxRuleLayer::onInit() {
    _data = &TableView::data();
}

void BoxRuleLayer::onMemberAsigned() {
    _img_bg = &m_rootNode->find("img_bg");
    _text_rule = &_img_bg->find<Label>("text_rule");
    _text_round = &_img_bg->find<Label>("text_round");
    _text_pay = &_img_bg->find<Label>("text_pay");
    _text_roomid = &_img_bg->find<Label>("text_roomid");
}

void BoxRuleLayer::onLinkBtnCallBack() {
    _img_bg->find<Button>("btn_close").onTap([this] {
        TableView::playClick();
        removeFromParent();
    });
    m_rootNode->find<Widget>("panle_touch").onTap([this] { removeFromParent(); });
}

void BoxRuleLayer::onNodeLoaded() {
    const auto& state = _data->getClient().state();
    // One snapshot supplies the rounds, the pay rule and the code, built by the same function that
    // describes the table in an invitation.
    const auto invitation = BoxTexts::currentInvitation(*_data);
    _text_rule->setText(BoxTexts::ruleSummary(_data->getClient().GetGamePlayerCount(),
                                              state.playWithA23Link(), state.playWithBombDouble()));
    _text_round->setNumber(invitation.rounds);
    _text_pay->setText(BoxTexts::payRuleText(invitation.payRule));
    _text_roomid->setNumber(invitation.boxCode);
    playPopAnim(*_img_bg);
}

} // namespace veruvu::vaz
