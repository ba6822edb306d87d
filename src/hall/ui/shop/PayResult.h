#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace veruvu {

/// The text that a failed payment shows: the plug-in's own message when it gave one, the code's text when
/// its message was empty, a plain failure when it gave none. Nothing for the codes that tell of no failure
/// (the plug-in was set up, or the centre already credited the money).
std::optional<std::string> payFailureText(int code, const std::optional<std::string>& message);

/// The same for the first-recharge offer, which never shows the plug-in's message.
std::optional<std::string> firstRechargeFailureText(int code, const std::optional<std::string>& message);

/// How the screens that sell packs answer a payment result: hide the waiting indicator; on success log it
/// under `label`, toast and run `succeeded`; while a payment is still under way ask whether to wait; else
/// show what failed in a message box.
void handlePayResult(int code, const std::optional<std::string>& message, std::string_view label,
                     const std::function<void()>& succeeded);

/// The question for a payment that the plug-in still reports as under way; giving up resets its state.
void askWhetherToWaitForPayment();

} // namespace veruvu
