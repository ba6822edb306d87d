#pragma once

#include "support/Driver.h"

namespace veruvu::testing {

/// Logs in as the guest of that device address the way the login scene's guest button does, without
/// the scene, and lets two seconds pass for the login's answers. The hall then stands with the pop-ups of
/// the day, unless the test replaced it.
Driver& connectAsGuestOf(Driver& driver, std::string_view macAddress);

} // namespace veruvu::testing
