#pragma once

#include "local/web/WebFaults.h"
#include "local/web/WebGuard.h"
#include "local/web/WebReply.h"

#include <map>
#include <optional>
#include <vector>

namespace veruvu::local {

/// A request as a service sees it: its parameters decoded and its caller checked.
struct WebCall {
    std::string method;
    std::string path;
    /// The query of a GET or DELETE, the form of a POST, and the path's named segments, which win.
    std::map<std::string, std::string, std::less<>> fields;
    /// The checked caller, on routes that ask for one.
    std::optional<std::int64_t> user;

    std::optional<std::string> field(std::string_view name) const;
    /// Nothing when the field is missing or is no whole number.
    std::optional<std::int64_t> integer(std::string_view name) const;
};

/// The parameter names under which an endpoint sends the user id and the session key.
struct CallerKeys {
    std::string_view userId;
    std::string_view sessionKey;
};
inline constexpr CallerKeys kUidKey{"Uid", "Key"};
inline constexpr CallerKeys kLowerUidKey{"uid", "key"};
inline constexpr CallerKeys kUserIdSessionKey{"UserId", "SessionKey"};

/// Who may call a route.
struct Access {
    /// Nothing for a route that is open to anyone.
    std::optional<CallerKeys> caller;
    /// The field that carries the signature of a signed route.
    std::optional<std::string_view> signature;
};
inline constexpr Access kOpen{};
inline constexpr Access kSession{kUidKey};

/// Sends each request under "/v2/" to the service of its method and path, after checking its caller.
/// A path pattern names a variable segment in braces: "/v2/MailAttachment/{Id}". Literal segments match in
/// any case, as the peer's servers do.
class WebRouter {
public:
    using Service = std::function<HttpResponse(const WebCall&)>;

    /// The service's word for a session key that is no longer live, which the client knows by its text.
    static constexpr std::string_view kSessionRefused = "登录凭证已失效，请重新登录";
    static constexpr std::string_view kSignatureRefused = "请求校验未通过，请重新登录后再试";

    WebRouter(const WebGuard& guard, WebFaults& faults) : _guard(guard), _faults(faults) {}

    /// Throws when the method and pattern have a service already.
    void add(std::string_view method, std::string_view pattern, Access access, Service service);

    HttpResponse handle(const HttpRequest& request);

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Access access;
        Service service;
    };

    HttpResponse dispatch(const Route& route, WebCall call, const HttpRequest& request) const;
    std::optional<std::string> admit(const Route& route, WebCall& call) const;
    static bool matches(const Route& route, const std::vector<std::string>& segments, WebCall& call);

    const WebGuard& _guard;
    WebFaults& _faults;
    std::vector<Route> _routes;
};

} // namespace veruvu::local
