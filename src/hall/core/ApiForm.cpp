#include "hall/core/ApiForm.h"

#include "base/Text.h"

namespace veruvu {

ApiForm& ApiForm::add(std::string_view key, std::string_view text) {
    return addEncoded(key, encodeUrl(text));
}

ApiForm& ApiForm::add(std::string_view key, std::int64_t number) {
    return addEncoded(key, std::to_string(number));
}

ApiForm& ApiForm::addEncoded(std::string_view key, std::string_view encoded) {
    _pairs.emplace_back(key, encoded);
    return *this;
}

ApiForm& ApiForm::append(const ApiForm& more) {
    _pairs.insert(_pairs.end(), more._pairs.begin(), more._pairs.end());
    return *this;
}

std::string ApiForm::text() const {
    std::string form;
    for (const auto& [key, value] : _pairs) {
        if (!form.empty())
            form += '&';
        form.append(key).append("=").append(value);
    }
    return form;
}

} // namespace veruvu
