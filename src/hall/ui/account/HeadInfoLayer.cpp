/*
 * Shows the player's face, nickname and network lag, and opens the user centre when the head is
 * tapped. `updateInfo` fills in the face and name at the caller's request, and user events then
 * refresh whichever of them changed. The lag is read on a repeating timer instead. The face stays
 * hidden until `showFace` has a picture for it.
 */
#include "hall/ui/account/HeadInfoLayer.h"

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsIds.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppShell.h"
#include "host/Plaza.h"

namespace veruvu {

namespace {

using namespace ServiceString::UpdateDefine;

constexpr std::string_view kFaceMask = "images/Face/mask.png";
constexpr int kLagTag = 1;
// A level is both the suffix of the picture's name and, less one, the index into `kLagColours`. A
// further level needs a colour and pictures for wifi and mobile.
constexpr int kUnknownLag = 4;
constexpr std::array<Color, 4> kLagColours{Color{87, 252, 42}, Color{255, 248, 36}, Color{251, 3, 15},
                                           Color{127, 127, 127}};

} // namespace

int networkLagLevel(int milliseconds) {
    // Tested first, because 0 would otherwise count as the best level. The limits belong to the
    // better level: 200 gives 1, 201 and 300 give 2, 301 gives 3.
    if (milliseconds == 0)
        return kUnknownLag;
    if (milliseconds <= 200)
        return 1;
    return milliseconds <= 300 ? 2 : 3;
}

void HeadInfoLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    ui.setAnchor({0, 0});
    ui.setPosition({0, 0});
    setSize(ui.size());
    _placeholder = &ui.find("head_img");
    _placeholder->setVisible(false);
    _face = &ui.find<ImageView>("head_sprite");
    _face->setVisible(false);
    _nickname = &ui.find<Label>("nickname_text");
    _nickname->setText("");
    _wifi = &ui.find<ImageView>("wifi_img");
    _lag = &ui.find<Label>("networklag_text");
    if (theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_WIFI_HIDE)) {
        _wifi->setVisible(false);
        _lag->setVisible(false);
    }
    ui.find<Widget>("head_btn").onTap([] {
        theAudioMgr->playClick();
        theAnalyticsMgr->LogEvent(ANALYTICS_EVENT_ID_HEAD_IMG, "hall_scene");
        if (const auto& open = theScreenOpeners->userInfoLayer)
            addToRunningScene(open(false));
    });
    // The repeating sequence begins with its delay, so this first call keeps the layout's own text
    // from showing until then.
    refreshLag();
    _lag->runWhileSeen(
        act::forever(act::sequence({act::delay(kLagSeconds), act::call([this] { refreshLag(); })})), kLagTag);
}

void HeadInfoLayer::onEnter() {
    using namespace HallEventType;
    theHallEventMgr->registerUiHandler(EVENT_USER_UPDATE, *this, [this] { onUserUpdate(); });
    theHallEventMgr->registerUiHandler(EVENT_CUSTOM_FACE_DOWNLOADED, *this,
                                       [this](const std::string& faceId) { showFace(faceId); });
}

void HeadInfoLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
}

void HeadInfoLayer::updateInfo() {
    _nickname->setText(theMyself->GetNickname());
    showFace(theMyself->GetCustomFace());
}

void HeadInfoLayer::onUserUpdate() {
    if (theMyself->IsFieldUpdate(USER_FIELD_NICKNAME))
        _nickname->setText(theMyself->GetNickname());
    // Either field is reason enough to reload, since `loadFace` takes both the custom face and the
    // face id.
    if (theMyself->IsFieldUpdate(USER_FIELD_CUSTOMFACE) || theMyself->IsFieldUpdate(USER_FIELD_FACE_ID))
        showFace(theMyself->GetCustomFace());
}

void HeadInfoLayer::showFace(std::string_view customFaceId) {
    // A finished download may be for another face, or for one the player has since replaced; only
    // the current one is drawn.
    if (customFaceId != theMyself->GetCustomFace())
        return;
    const auto path = theAppDelegateBase->loadFace(customFaceId, theMyself->GetFaceId());
    auto round = createCircleSprite(path, kFaceMask);
    _face->setImage(round->image());
    // The hidden `head_img` only marks where the face belongs.
    _face->setPosition(_placeholder->position());
    _face->setVisible(true);
}

void HeadInfoLayer::refreshLag() {
    const int lag = thePlazaSession->GetNetworkLag();
    const int level = networkLagLevel(lag);
    const bool mobile = theAppDelegateBase->getNetWorkStatus() == AppDelegateBase::kMobileData;
    _wifi->loadTexture(fmt::format("images/NetworkLag/{}_{}.png", mobile ? "mobile" : "wifi", level));
    // Levels 1 to 4 give indexes 0 to 3, so the access stays within the array.
    _lag->setTextColor(kLagColours[static_cast<std::size_t>(level - 1)]);
    _lag->setText(fmt::format("{}ms", lag));
}

HeadInfoLayer& HeadInfoLayer::putInPlaceOf(Node& placeholder) {
    auto head = make<HeadInfoLayer>();
    // Takes the placeholder's name, so that a later search by that name finds the head.
    head->setName(placeholder.name());
    head->setPosition(placeholder.position());
    // The placeholder must have a parent, and it is removed only after its name, position and
    // parent have been read.
    auto& added = placeholder.parent()->addChild(std::move(head));
    placeholder.removeFromParent();
    return added;
}

} // namespace veruvu
