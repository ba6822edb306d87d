/*
 * Wraps payloads, messages and plain text into HTTP responses; success and refusal both go through
 * `json` and so share status 200.
 */
#include "local/web/WebReply.h"

namespace veruvu::local {

HttpResponse WebReply::success(Json payload) {
    // Overwrites an `IsSuccess` that the payload brought along.
    payload["IsSuccess"] = true;
    return json(payload);
}

HttpResponse WebReply::refusal(std::string_view message) {
    return json({{"IsSuccess", false}, {"Message", message}});
}

HttpResponse WebReply::json(const Json& value) {
    return {kOk, jsonText(value)};
}

HttpResponse WebReply::text(std::string body) {
    return {kOk, std::move(body), "text/plain; charset=utf-8"};
}

HttpResponse WebReply::status(int code) {
    return {code, {}};
}

} // namespace veruvu::local
