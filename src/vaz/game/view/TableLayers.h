#pragma once

#include "host/RoomRecords.h"
#include "vaz/core/ModuleRegist.h"

#include <memory>
#include <string_view>

namespace veruvu {
class Node;
}

namespace veruvu::vaz {

/// The layers of the card table by module name. The table root builds its standing layers and opens its
/// pop-ups through these names; a layer whose name is not built in is left out, so the table works with
/// whatever layers the game provides.
namespace TableLayers {

// Standing layers, in the order the root adds them (later ones draw above earlier ones).
inline constexpr std::string_view BoxInfoLayer = "game.views.box.BoxInfoLayer";
inline constexpr std::string_view GameCardLayer = "game.views.GameCardLayer";
inline constexpr std::string_view PlayerStateLayer = "game.views.PlayerStateLayer";
inline constexpr std::string_view GameMainLayer = "game.views.GameMainLayer";
inline constexpr std::string_view GameOperateLayer = "game.views.GameOperateLayer";
inline constexpr std::string_view GameClockNode = "game.views.GameClockNode";
inline constexpr std::string_view DeskOperateLayer = "game.views.DeskOperateLayer";
inline constexpr std::string_view BoxMainLayer = "game.views.box.BoxMainLayer";
inline constexpr std::string_view HandleChatLayer = "game.views.chat.HandleChatLayer";

// Pop-ups, added at z 10 when their event arrives.
inline constexpr std::string_view GameResultLayer = "game.views.normal.GameResultLayer";
inline constexpr std::string_view GameRuleLayer = "game.views.normal.GameRuleLayer";
inline constexpr std::string_view NormalPersonInfoLayer = "game.views.normal.PersonInfoLayer";
inline constexpr std::string_view BoxRuleLayer = "game.views.box.BoxRuleLayer";
inline constexpr std::string_view BoxPersonInfoLayer = "game.views.box.PersonInfoLayer";
inline constexpr std::string_view DismissLayer = "game.views.box.DismissLayer";
inline constexpr std::string_view LocationLayer = "game.views.box.LocationLayer";
inline constexpr std::string_view BoxResultLayer = "game.views.box.BoxResultLayer";
inline constexpr std::string_view GameSettingLayer = "game.views.setting.GameSettingLayer";
inline constexpr std::string_view GameChatLayer = "game.views.chat.GameChatLayer";

/// A new layer of the named module; null when the game does not provide it.
std::shared_ptr<Node> create(std::string_view name);

} // namespace TableLayers

/// The dismissal vote: who asked, how many seconds are left, and the answers so far as a mask.
class DismissView {
public:
    virtual ~DismissView() = default;
    virtual void showView(const RoomUser& requester, int secondsLeft, int answers) = 0;
};

/// A player's information card, for the seat of a view.
class PersonInfoView {
public:
    virtual ~PersonInfoView() = default;
    virtual void show(int view) = 0;
};

/// Makes the layers of this folder known by their module names.
void provideTableViews(GameNamespace& vq, std::string_view gameFolder);

/// The table's pop-ups and overlays of this folder, each made with its class's `create()` and added by the
/// table root over the table:
/// - `GameResultLayer` at z-order 10 on `E_GAME_END`;
/// - `GameRuleLayer` at z-order 10 on `E_OPEN_RULE_LAYER` at normal tables, after removing an open one
///   (it is named `GameRuleLayer::kName`);
/// - `PersonInfoLayer` at z-order 10 on `E_PERSONAL_INFO` at normal tables, then `show(view)`;
/// - `GameChatLayer` at z-order 10 on `E_OPEN_CHAT_LAYER`;
/// - `GameSettingLayer` at z-order 10 on `E_OPEN_SETTING_LAYER`;
/// - `HandleChatLayer` once, over every kind of table.
/// The root also starts the options (`SettingModule::find()->initModule()`) and the music
/// (`GameSound::find()->startBGM()`) when it is built, and saves the options when it leaves the scene.
///
/// Gives the game its sounds (in the place of the plain audio module: both names load one object), its
/// options and its chat tables.
void provideTableModules(GameNamespace& vq);

} // namespace veruvu::vaz
