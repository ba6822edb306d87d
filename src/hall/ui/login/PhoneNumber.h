#pragma once

#include <string_view>

namespace veruvu {

/// A mainland mobile number: "1" and ten more digits.
bool isMobileNumber(std::string_view text);

/// The login dialog's rule: says what is wrong in a toast, and refuses.
bool checkMobileNumber(std::string_view text);

} // namespace veruvu
