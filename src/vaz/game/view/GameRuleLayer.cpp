/*
 * Pops the rules page in when its buttons are linked, and removes the layer on the close button or
 * the surrounding panel.
 */
#include "vaz/game/view/GameRuleLayer.h"

#include "engine/widget/Widgets.h"
#include "vaz/game/view/PopIn.h"

namespace veruvu::vaz {

void GameRuleLayer::onInit() {
    LayoutLayerBase::onInit();
    setName(kName);
    setResourceFilename(std::string(kLayout));
}

void GameRuleLayer::onLinkBtnCallBack() {
    auto& page = m_rootNode->find("img_bg");
    playPopIn(page);
    page.find<Button>("btn_close").onTap([this] { removeFromParent(); });
    // Waits for the touch to end; the other phases are ignored.
    m_rootNode->find<Widget>("panle_touch").onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended)
            removeFromParent();
    });
}

} // namespace veruvu::vaz
