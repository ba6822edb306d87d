#pragma once

#include <functional>

namespace veruvu {

// The screens that the task screens open from their sign-in and relief rows.

void openSignIn();
void openRelief();
/// When the relief record says that no claim is left, offers to bind a mobile number for more, and on OK
/// opens the binding and runs `leave`. True when the offer was made instead of opening the relief dialog.
bool offerMobileBindingForRelief(std::function<void()> leave);

/// Registers the task screens under the names that data files and other features use.
void registerTaskScreens();

} // namespace veruvu
