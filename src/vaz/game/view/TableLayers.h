#pragma once

#include "vaz/core/ModuleRegist.h"

namespace veruvu::vaz {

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
