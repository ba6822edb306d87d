/*
 * Wires a dialog with two ways into the community: one button asks the app helper to join the QQ
 * group, the other copies the WeChat public account and offers to open WeChat. A touch outside the
 * panel closes it just as the close button does.
 */
#include "hall/ui/lobby/OneKeyJoinGroupLayer.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqAppHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "host/AppShell.h"
#include "host/Popups.h"

namespace veruvu {

void OneKeyJoinGroupLayer::onCreate() {
    setName("OneKeyJoinGroupLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("onkey_join_group_bg");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("join_QQ_group_btn").onTap([this] { joinGroup(); });
    ui.find<Button>("btn_copy").onTap([this] { copyPublicAccount(); });
}

void OneKeyJoinGroupLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void OneKeyJoinGroupLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

void OneKeyJoinGroupLayer::joinGroup() {
    // Off a phone the bridge answers nothing, and nothing happens.
    const auto joined = theVqAppHelper->joinQQGroup();
    // The answer has two levels: an empty optional means no answer, while a held false means
    // refused, so testing only the outer one would log a refusal as "joined".
    cclog("joinQQGroup: {}", joined ? (*joined ? "joined" : "refused") : "no answer");
}

void OneKeyJoinGroupLayer::copyPublicAccount() {
    const auto account = theConfigMgr->wechatPublicNum();
    // The prompt tells the player the account was copied, so it appears only once the clipboard
    // has taken it.
    if (!theAppDelegateBase->copyToClipboard(account))
        return;
    theMessageBoxLayer->confirm(replaceAll(ClientString::STRING_GAMEBOX_COPY_RIGHT, "$PubilcNum$", account),
                                [] { theVqAppHelper->openWechat(); });
}

} // namespace veruvu
