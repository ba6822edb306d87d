#pragma once

#include <string_view>

namespace veruvu::plugin {

/// The wheels of the lottery screen.
enum LotteryType : int { kDailyWheel = 0, kCollectionWheel = 1 };

/// Opens the screen registered under that name over the running scene; nothing when none is registered.
void openNamed(std::string_view name);
void openLottery(LotteryType type);
/// Logs in to the bank with the remembered password, or asks for it.
void openBank();
/// The customer-service chat on a phone, its page in the desktop's web dialog.
void openService();
/// The share chooser with the app's share text, for a chat friend or the moments.
void openShare();
/// Tells the player how a share ended, and reports a finished one for the share task.
void onShareResult(int result);
/// The shop on its wealth tab.
void openShop();
void openFirstRecharge();
void openExchange();
void openPackage();

} // namespace veruvu::plugin
