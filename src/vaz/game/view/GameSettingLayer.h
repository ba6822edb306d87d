#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu {
class CheckBox;
class Slider;
class Widget;
} // namespace veruvu

namespace veruvu::vaz {

class GameSound;

/// The table's settings: music and effect switches, one volume for both, the voice language, and the
/// player's gender for the dialect's voices. Options are stored when it closes, either way.
class GameSettingLayer final : public LayoutLayerBase {
public:
    static constexpr std::string_view kLayout = "vaz/views/GameSettingLayer";

    static std::shared_ptr<GameSettingLayer> create() { return make<GameSettingLayer>(); }

private:
    /// The two widgets of one switch, in one place: the visible one says how it stands.
    struct Switch {
        Widget* on = nullptr;
        Widget* off = nullptr;
        void show(bool isOn) const;
    };

    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;

    void setMusic(bool on);
    void setEffects(bool on);
    void setDialect(bool on);
    void enableGenderChoice(bool enabled);
    void chooseGender(bool male, bool becameSelected);
    void closeAndSave(bool withClick);

    Switch _music, _effect, _local;
    CheckBox* _check_male = nullptr;
    CheckBox* _check_female = nullptr;
    Slider* _slider_vol = nullptr;
    GameSound* _sound = nullptr;
};

} // namespace veruvu::vaz
