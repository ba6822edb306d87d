#include "hall/ui/login/PhoneNumber.h"

#include "hall/config/ClientString.h"
#include "hall/ui/common/ToastLayer.h"

#include <algorithm>

namespace veruvu {

namespace {
constexpr std::size_t kDigits = 11;
}

bool isMobileNumber(std::string_view text) {
    return text.size() == kDigits && text.front() == '1' &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool checkMobileNumber(std::string_view text) {
    if (text.empty()) {
        ToastLayer::show(ClientString::STRING_USER_INFO_PHONE_EMPTY);
        return false;
    }
    if (!isMobileNumber(text)) {
        ToastLayer::show(ClientString::STRING_MOBILE_NUM_INVALID);
        return false;
    }
    return true;
}

} // namespace veruvu
