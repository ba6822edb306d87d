#pragma once

#include "base/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace veruvu {

class EditBox;
class Node;

// The rules that the account dialogs apply to what the player types, as free functions.

/// The text of the first rule that a mobile number breaks: not empty, 11 characters, digits only.
std::optional<std::string_view> mobileNumberFault(std::string_view number);
/// Letters, digits and underscores only (an empty text passes).
bool isPasswordText(std::string_view password);
/// The text that asks for the first of the three password boxes left empty: old, new, new again.
std::optional<std::string_view> emptyPasswordFault(std::string_view old, std::string_view fresh,
                                                   std::string_view again);
/// The text of the first rule that a new login password breaks, in the order the dialog checks them.
std::optional<std::string_view> passwordChangeFault(std::string_view old, std::string_view fresh,
                                                    std::string_view again);

inline constexpr int kMaxNicknameWidth = 14;
/// The tip of a nickname that cannot be sent, or nothing for one that can.
std::optional<std::string_view> nicknameFault(std::string_view name);

/// Whole days until `expiry`, rounded up; nothing once it has passed.
std::optional<std::int64_t> daysLeft(UnixTime expiry, UnixTime now);

/// The server's message when it has one, else the dialog's own text.
std::string_view messageOr(std::string_view message, std::string_view fallback);

/// Lets a tap outside a dialog's panel close it, except the tap that ends typing in one of its boxes.
class EditCloseGuard {
public:
    /// Each end of editing in the box arms the guard.
    void watch(EditBox& box);
    /// True when this tap may close; a tap that the guard holds back lets the next one through.
    bool allowsClose();

private:
    bool _open = true;
};

/// On iOS, moves `content` up by `distance` while the box is being edited, so the keyboard leaves it seen.
void liftWhileEditing(EditBox& box, Node& content, double distance);

} // namespace veruvu

namespace veruvu {

/// On phones, an account of the chat platform's login plug-in, whose face and name are not ours to change.
bool isChatPlatformAccount();

} // namespace veruvu
