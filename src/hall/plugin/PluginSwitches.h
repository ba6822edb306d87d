#pragma once

#include "host/AppShell.h"

namespace veruvu::plugin {

/// The preference that the first-recharge offer sets once it has been taken.
inline constexpr std::string_view kFirstRechargeUsed = "First_Recharge_Used";

inline bool isSwitchedOn(ConfigBoolValues name) {
    return theHostConfig->GetBoolConfig(name);
}
inline bool hasSwitchOption(HallConstants::SwitchOption bit) {
    return theHostConfig->HasSwitchOption(bit);
}
/// The server offers the first recharge and the player has not yet taken it.
bool isFirstRechargeOffered();

} // namespace veruvu::plugin
