/*
 * Sends GET, POST and DELETE requests through theHttpClient and turns the response into a call of
 * the caller's callback. The public methods meet in send, which reduces a response to ok and the
 * body text. Plain text then goes straight to the caller, while the JSON calls pass through
 * decodeInto first. The class keeps no state of its own: the callback and the URL of a request
 * travel in its closure.
 */
#include "hall/core/VqApiClient.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/net/Http.h"

namespace veruvu {

namespace {

constexpr int kFirstSuccessStatus = 200;
constexpr int kLastSuccessStatus = 206;

// Both ends count: 200 and 206 succeed, while 199, 207 and 304 do not.
bool isSuccessStatus(int status) {
    return status >= kFirstSuccessStatus && status <= kLastSuccessStatus;
}

} // namespace

void VqApiClient::getDataFromUrl(const std::string& url, JsonAnswer done) {
    send("GET", url, {}, [done = std::move(done), url](bool ok, const std::optional<std::string>& body) {
        decodeInto(done, "GET", url, ok, body);
    });
}

void VqApiClient::getTextFromUrl(std::string url, TextAnswer done) {
    send("GET", std::move(url), {}, std::move(done));
}

void VqApiClient::postDataFromUrl(const std::string& url, JsonAnswer done, std::string body) {
    send("POST", url, std::move(body),
         [done = std::move(done), url](bool ok, const std::optional<std::string>& answer) {
             decodeInto(done, "POST", url, ok, answer);
         });
}

void VqApiClient::deleteDataFromUrl(const std::string& url, JsonAnswer done) {
    send("DELETE", url, {}, [done = std::move(done), url](bool ok, const std::optional<std::string>& body) {
        decodeInto(done, "DELETE", url, ok, body);
    });
}

void VqApiClient::send(std::string method, std::string url, std::string body, TextAnswer done) {
    theHttpClient->send({std::move(method), std::move(url), std::move(body), kMostAnswerBytes},
                        kTimeoutSeconds, [done = std::move(done)](const HttpResponse& response) {
                            if (isSuccessStatus(response.status))
                                done(true, response.body);
                            else
                                done(false, std::nullopt);
                        });
}

void VqApiClient::decodeInto(const JsonAnswer& done, std::string_view method, std::string_view url, bool ok,
                             const std::optional<std::string>& body) {
    // The status alone decides here: a 200 with an empty body gives (true, nothing), a 404 gives
    // (false, nothing). Callers must therefore test the data even when ok is true.
    if (!ok || !body || body->empty())
        return done(ok, std::nullopt);
    auto json = parseJson(*body);
    if (!json) {
        // Garbage with a success status is no answer either.
        logWarning("the answer to {} {} is not JSON", method, pathOfUrl(url));
        return done(false, std::nullopt);
    }
    done(true, std::move(json));
}

} // namespace veruvu
