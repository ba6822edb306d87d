#pragma once

namespace veruvu {

/// Fills the openers of the bank and of its login.
void registerBankScreens();

} // namespace veruvu
