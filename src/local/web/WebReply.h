#pragma once

#include "base/Json.h"
#include "engine/net/Http.h"

namespace veruvu::local {

/// Builds the answers of the centre's web API. A refusal is status 200 with `IsSuccess` false, as the
/// client expects; only a request that reaches no service gets another status.
struct WebReply {
    static constexpr int kOk = 200;
    static constexpr int kNotFound = 404;
    static constexpr int kMethodNotAllowed = 405;

    /// The payload, an object, with `IsSuccess` true added.
    static HttpResponse success(Json payload = Json::object());
    static HttpResponse refusal(std::string_view message);
    /// Any JSON value as it stands, such as a list.
    static HttpResponse json(const Json& value);
    static HttpResponse text(std::string body);
    static HttpResponse status(int code);
};

} // namespace veruvu::local
