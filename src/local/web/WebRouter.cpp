/*
 * Matches a request's path and method against the routes in the order they were added, then runs
 * the service of the first that fits both. `handle` finds the route, `matches` fills in the path's
 * variables, and `dispatch` adds the parameters, asks `admit` about the caller and calls the
 * service. Injected faults are taken at two points in `dispatch`: a refusal before the caller is
 * checked, a spoilt answer after the service has run.
 */
#include "local/web/WebRouter.h"

#include "base/Log.h"
#include "base/Text.h"

namespace veruvu::local {

namespace {

// "{}" names nothing and so counts as a literal segment.
bool isVariable(std::string_view segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

std::vector<std::string> segmentsOf(std::string_view path) {
    auto segments = split(trim(path), "/");
    // Dropping empty segments makes "/v2//Mail/" the same path as "/v2/Mail".
    std::erase_if(segments, [](const std::string& segment) { return segment.empty(); });
    return segments;
}

std::string queryOf(std::string_view target) {
    const auto mark = target.find('?');
    return mark == target.npos ? std::string() : std::string(target.substr(mark + 1));
}

} // namespace

std::optional<std::string> WebCall::field(std::string_view name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::int64_t> WebCall::integer(std::string_view name) const {
    const auto text = field(name);
    return text ? parseInteger(*text) : std::nullopt;
}

void WebRouter::add(std::string_view method, std::string_view pattern, Access access, Service service) {
    Route route{toUpper(method), segmentsOf(pattern), access, std::move(service)};
    // Variable names count in this comparison: "/v2/A/{Id}" and "/v2/A/{Name}" can both be added,
    // and the earlier one then takes the requests.
    for (const auto& other : _routes)
        if (other.method == route.method &&
            toLower(join(other.segments, "/")) == toLower(join(route.segments, "/")))
            throw std::logic_error("a web route is added twice");
    _routes.push_back(std::move(route));
}

HttpResponse WebRouter::handle(const HttpRequest& request) {
    WebCall call{.method = toUpper(request.method), .path = pathOfUrl(request.url)};
    const auto segments = segmentsOf(call.path);
    bool pathKnown = false;
    for (const auto& route : _routes) {
        // Each route fills its own copy, since `matches` may store a variable before a later
        // segment fails, and that value must not reach the next route.
        WebCall candidate = call;
        if (!matches(route, segments, candidate))
            continue;
        // The search goes on after a wrong method, because another route may serve the same path
        // with the right one. If none does, the answer is 405 instead of 404.
        pathKnown = true;
        if (route.method == call.method)
            return dispatch(route, std::move(candidate), request);
    }
    return WebReply::status(pathKnown ? WebReply::kMethodNotAllowed : WebReply::kNotFound);
}

bool WebRouter::matches(const Route& route, const std::vector<std::string>& segments, WebCall& call) {
    if (route.segments.size() != segments.size())
        return false;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& pattern = route.segments[i];
        if (isVariable(pattern))
            call.fields.insert_or_assign(pattern.substr(1, pattern.size() - 2), decodeUrl(segments[i]));
        else if (toLower(pattern) != toLower(segments[i]))
            return false;
    }
    return true;
}

HttpResponse WebRouter::dispatch(const Route& route, WebCall call, const HttpRequest& request) const {
    // A POST reads its body alone; parameters in its URL are ignored.
    auto parameters = parseForm(call.method == "POST" ? request.body : queryOf(request.url));
    for (auto& [key, value] : parameters)
        call.fields.emplace(key, std::move(value)); // path segments were put in first, and win

    using Kind = WebFaults::Kind;
    // Taken before `admit`, so an injected refusal reaches callers without a valid session too,
    // and the service leaves no effects.
    if (const auto rule = _faults.take(call.path, {Kind::Refuse}))
        return WebReply::refusal(rule->message);
    if (const auto refusal = admit(route, call))
        return WebReply::refusal(*refusal);

    HttpResponse response = route.service(call);
    // The service has already done its work here, so a retry by the client runs it a second time.
    // Matching uses the path without its query.
    if (const auto rule = _faults.take(call.path, {Kind::Garble, Kind::Status})) {
        if (rule->kind == Kind::Status)
            response.status = rule->status;
        else
            response.body = response.body.substr(0, response.body.size() / 2) + "\x01<";
    }
    return response;
}

std::optional<std::string> WebRouter::admit(const Route& route, WebCall& call) const {
    if (!route.access.caller)
        return std::nullopt;
    const auto user = call.integer(route.access.caller->userId);
    const auto key = call.field(route.access.caller->sessionKey);
    // A missing field, a user id that is no number and a dead session all get the same refusal.
    if (!user || !key || !_guard.isSessionValid(*user, *key))
        return std::string(kSessionRefused);
    if (const auto& name = route.access.signature) {
        const auto signature = call.field(*name);
        if (!signature || !_guard.isSignatureValid(*user, *key, *signature))
            return std::string(kSignatureRefused);
    }
    // Set only after every check has passed; on open routes it stays empty, so their services must
    // not rely on it.
    call.user = user;
    return std::nullopt;
}

} // namespace veruvu::local
