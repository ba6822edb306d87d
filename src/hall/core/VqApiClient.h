#pragma once

#include "base/Json.h"
#include "base/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace veruvu {

/// The one place where the hall speaks HTTP. Each call sends one request to a full URL and ends in exactly
/// one answer (ok, data), between frames: ok for a status of 200 to 206 within ten seconds. It knows no path
/// of the web API; the request builder does.
class VqApiClient {
public:
    static constexpr double kTimeoutSeconds = 10;
    /// Far more than any answer of the web API holds: a longer one is refused as a failed request, so that
    /// a server gone wrong cannot fill the memory or the screen.
    static constexpr std::size_t kMostAnswerBytes = std::size_t{1} << 20;

    /// `data` is the decoded body: nothing for an empty body, and always nothing when `ok` is false.
    using JsonAnswer = std::function<void(bool ok, std::optional<Json> data)>;
    /// `text` is the body as it came, or nothing when `ok` is false.
    using TextAnswer = std::function<void(bool ok, std::optional<std::string> text)>;

    void getDataFromUrl(const std::string& url, JsonAnswer done);
    /// The same, for an answer that is plain text.
    void getTextFromUrl(std::string url, TextAnswer done);
    /// Sends `body`, a form text, exactly as given.
    void postDataFromUrl(const std::string& url, JsonAnswer done, std::string body);
    void deleteDataFromUrl(const std::string& url, JsonAnswer done);

private:
    void send(std::string method, std::string url, std::string body, TextAnswer done);
    static void decodeInto(const JsonAnswer& done, std::string_view method, std::string_view url, bool ok,
                           const std::optional<std::string>& body);
};

inline Service<VqApiClient> theVqApiClient;

} // namespace veruvu
