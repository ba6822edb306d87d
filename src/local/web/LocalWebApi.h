#pragma once

#include "local/web/WebRouter.h"

#include <memory>

namespace veruvu::local {

/// The centre's web API: real HTTP on a free port of 127.0.0.1. Each feature adds its own small service to
/// the router; the faults let tests spoil any answer.
class LocalWebApi {
public:
    /// Throws when no port can be had.
    explicit LocalWebApi(const WebGuard& guard);

    WebRouter& router() { return _router; }
    WebFaults& faults() { return _faults; }
    /// "http://127.0.0.1:<port>", the base URL that the client is configured with.
    std::string baseUrl() const { return _server->baseUrl(); }

private:
    WebFaults _faults;
    WebRouter _router;
    std::unique_ptr<HttpServer> _server;
};

} // namespace veruvu::local
