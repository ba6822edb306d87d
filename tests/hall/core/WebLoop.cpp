/*
 * Builds the services a web call needs and plays the server's part in the same process. A call
 * made through api() travels over the network client to the loopback server, where serve records
 * it and returns the next scripted response. Nothing moves on unless the test runs frames, which
 * let the network work and then advance the scheduler.
 */
#include "WebLoop.h"

namespace veruvu::testing {

WebLoop::WebLoop(std::function<HttpClient&(HttpClient& network)> wrap) {
    Driver::desktop();
    _services.bind(theLogSink, log);
    _services.add<Scheduler>(theScheduler);
    _services.add<Random>(theRandom, 1);
    _services.bind(theShell, shell);
    _services.bind(theMyself, myself);
    _services.bind(theHostConfig, config);
    // Has to listen before the URLs below are set, as they are built from its base URL.
    _server = HttpServer::listenOnLoopback([this](const HttpRequest& request) { return serve(request); });
    _network = makeNetworkHttpClient();
    _services.bind(theHttpClient, wrap ? wrap(*_network) : *_network);
    _services.add<VqApiClient>(theVqApiClient);
    config.urls[CONFIG_URL_API_DOMAIN] = _server->baseUrl();
    config.urls[CONFIG_URL_AUTOUPDATE_CHECK] =
        _server->baseUrl() + "/check?v=$appversion$&app=$app$&c=$channel$&again=$channel$&p=$percentile$";
    config.settings[std::string(VqApiRequest::kReliefSaltSetting)] = kSalt;
    _api = std::make_unique<VqApiRequest>(bus, session,
                                          ApiAppFacts{.appChannel = [] { return "release"; },
                                                      .spm = [] { return "tag 1"; },
                                                      .deviceId = [] { return "dev-1"; },
                                                      .fullVersion = [] { return "1.2.0-3"; },
                                                      .signInClassId = [] { return 5; }});
}

HttpResponse WebLoop::serve(const HttpRequest& request) {
    const auto mark = request.url.find('?');
    const std::string path = request.url.substr(0, mark);
    // Without a '?' the path is the whole URL and the parameters are in the body.
    const std::string parameters = mark == std::string::npos ? request.body : request.url.substr(mark + 1);
    requests.push_back(request.method + " " + path + " " + parameters);
    if (_script.empty())
        return {200, R"({"IsSuccess":true})"};
    auto response = std::move(_script.front());
    _script.pop_front();
    return response;
}

void WebLoop::run(double seconds) {
    // The small margin keeps rounding in the repeated sum from adding a frame.
    for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
        // Lets pending requests finish before the clock moves, so timers do not outrun the
        // network.
        Desktop::pumpUntil([] { return theHttpClient->pending() == 0; }, 2);
        theScheduler->advance(kFrame);
    }
}

void WebLoop::runUntil(const std::function<bool()>& done, double limit) {
    for (double passed = 0; passed < limit && !done(); passed += kFrame)
        run(kFrame);
}

} // namespace veruvu::testing
