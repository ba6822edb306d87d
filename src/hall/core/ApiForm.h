#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veruvu {

/// The parameters of one web request, in the order they are sent: a query string or a form body.
/// Texts are form-encoded as they go in; numbers are written as decimal integers.
class ApiForm {
public:
    ApiForm& add(std::string_view key, std::string_view text);
    ApiForm& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    ApiForm& add(std::string_view key, std::int64_t number);
    ApiForm& add(std::string_view key, int number) { return add(key, static_cast<std::int64_t>(number)); }
    /// For a value that the caller has encoded already.
    ApiForm& addEncoded(std::string_view key, std::string_view encoded);
    ApiForm& append(const ApiForm& more);

    /// "key=value" pairs joined by "&".
    std::string text() const;

private:
    std::vector<std::pair<std::string, std::string>> _pairs;
};

} // namespace veruvu
