/*
 * Lays out the built-in faces in a scrolling grid and sends the chosen one to the plaza. A tap on
 * a face only records its id and moves the border; the ok button sends it. Sending does not close
 * the dialog: it stays until a user update reports a changed face field, which also covers an
 * uploaded picture.
 */
#include "hall/ui/account/UserFaceLayer.h"

#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqAppHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Plaza.h"

namespace veruvu {

using ServiceString::UpdateDefine::USER_FIELD_CUSTOMFACE;
using ServiceString::UpdateDefine::USER_FIELD_FACE_ID;

namespace {

/// The picture of built-in face number `number` (from 1), which stands for the face id `number` - 1.
std::string builtInFacePath(int number) {
    return fmt::format("images/Face/{}-1.png", number);
}

} // namespace

void UserFaceLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    // The shared pointer is taken before the cell leaves the tree, so the cell outlives its
    // removal and can serve as the pattern for the clones and for the grid's spacing.
    _template = ui.find("example").shared();
    _template->removeFromParent();
    addFaces(ui.find<ScrollView>("face_scrollView"));
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("ok_btn").onTap([this] { confirm(); });
    ui.find<Button>("custom_btn").onTap([] {
        if (theShell->isPhone())
            theVqAppHelper->uploadFace();
    });
}

void UserFaceLayer::addFaces(ScrollView& view) {
    const int count = theConfigMgr->getFaceJson();
    // Pictures count from 1 but face ids from 0: a count of 3 gives face_1 to face_3 with ids 0 to
    // 2, and a count of 0 leaves the grid empty.
    for (int number = 1; number <= count; ++number) {
        auto cell = _template->clone();
        cell->setName(fmt::format("face_{}", number));
        cell->find<ImageView>("face_img").loadTexture(builtInFacePath(number));
        auto& border = cell->find("border");
        border.setVisible(false);
        auto& button = cell->find<Widget>("face_btn");
        // The border is captured by reference; it belongs to the same cell as the button.
        button.onTap([this, faceId = number - 1, &border] { choose(faceId, border); });
        view.addChild(cell);
    }
    alignItemsWithAverage(view, *_template, GridDirection::Horizontally, kFacesPerRow, kRowGap, 1);
}

void UserFaceLayer::onEnter() {
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_UPDATE, *this, [this] { onUserUpdate(); });
    showEnterAnimation(*_panel);
}

void UserFaceLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    _template.reset();
}

void UserFaceLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void UserFaceLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

void UserFaceLayer::choose(int faceId, Node& border) {
    theAudioMgr->playClick();
    _chosen = faceId;
    if (_border && _border != &border)
        _border->setVisible(false);
    border.setVisible(true);
    _border = &border;
}

void UserFaceLayer::confirm() {
    theAudioMgr->playClick();
    // This tests whether a choice was made, not its value, so face id 0, the first picture, can be
    // sent.
    if (!_chosen)
        return;
    PropertyData change;
    change.SetPropertyUint32(ServiceString::UserAttr::USER_ATTR_FACEID, static_cast<std::uint32_t>(*_chosen));
    thePlazaSession->SendModifyProfile(change);
}

void UserFaceLayer::onUserUpdate() {
    // Updates of other fields, such as a balance, must not close the dialog or announce a new
    // face.
    if (!theMyself->IsFieldUpdate(USER_FIELD_CUSTOMFACE) && !theMyself->IsFieldUpdate(USER_FIELD_FACE_ID))
        return;
    runCloseAnimationAndRemove(*_panel);
    ToastLayer::show(ClientString::STRING_FACE_MODIFY_SUCCESS);
}

} // namespace veruvu
