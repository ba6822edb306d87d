#pragma once

#include "host/RoomRecords.h"
#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu {
class Button;
class Layout;
} // namespace veruvu

namespace veruvu::vaz {

class GameDataCenter;

/// The private table's own buttons: before the first round the invitation (copy and share) and, for the
/// owner, dismissing the table; at all times the players' positions and hold-to-talk. Before the first
/// round it also warns when two seated players are near each other.
class BoxMainLayer final : public LayoutLayerBase {
public:
    /// The version from which positions are shown.
    static constexpr std::string_view kLocationVersion = "3.3.0";
    static constexpr double kNearToastSeconds = 5;
    /// How long a press waits before it starts recording, so that a quick tap records nothing.
    static constexpr double kRecordDelay = 0.5;
    static constexpr int kRecordStartTag = 100;
    static constexpr std::string_view kIconPath = "images/addin/game/logo/icon.png";

    static std::shared_ptr<BoxMainLayer> create() { return make<BoxMainLayer>(); }

    BoxMainLayer();

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;

    void hideInvitation();
    void onFrameInit();
    void updateDismissButton();
    void onUserUpdate(const RoomUser& user);
    void checkNearPlayers();
    void copyInvitation();
    void shareInvitation();
    void askDismiss();
    void onVoiceTouch(TouchPhase phase, const Touch& touch);
    void startRecording();
    void stopRecording();
    void cancelRecording();
    void removeRecordingAnim();
    bool beforeFirstRound() const;

    GameDataCenter* _data = nullptr;
    Button* _roomIdButton = nullptr;
    Button* _shareButton = nullptr;
    Button* _btn_dismiss = nullptr;
    Button* _btn_location = nullptr;
    Button* _btn_voice = nullptr;
    Layout* _recording = nullptr;
};

} // namespace veruvu::vaz
