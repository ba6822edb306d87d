#pragma once

#include "hall/core/AccountAnswers.h"

namespace veruvu {

// The plaza logins that more than one login screen starts. Each sets the credentials on the plaza
// controller and connects; the login success event reports the result.

/// Logs in to the account of a guest entry with its serial, which becomes this device's guest serial.
void logInAsGuestEntry(const LoginAccountEntry& entry);
/// Logs in to an account that a phone number owns, with the number's login token.
void logInWithMobileEntry(const LoginAccountEntry& entry, std::string_view token, std::string_view number);
/// The last login was by mobile token and the remembered slot still holds that token: logs in with it.
bool logInWithSavedMobileToken(const AccountRecord& last);
/// A third-platform token that has not expired yet: logs in with it.
bool logInWithSavedThirdPlatformToken();

} // namespace veruvu
