#include "local/web/LocalWebApi.h"

namespace veruvu::local {

LocalWebApi::LocalWebApi(const WebGuard& guard)
    : _router(guard, _faults), _server(HttpServer::listenOnLoopback(
                                   [this](const HttpRequest& request) { return _router.handle(request); })) {}

} // namespace veruvu::local
