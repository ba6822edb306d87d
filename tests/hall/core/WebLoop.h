#pragma once

#include "base/Random.h"
#include "engine/core/Scheduler.h"
#include "hall/core/VqApiRequest.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "support/AccountlessHostConfig.h"
#include "support/Driver.h"

#include <deque>

namespace veruvu::testing {

/// The host's configuration as a test sets it.
class TestHostConfig final : public AccountlessHostConfig {
public:
    std::map<ConfigUrlIndex, std::string> urls;
    std::map<std::string, std::string, std::less<>> settings;
    int appId = 7;
    int gameId = 353;

    std::string GetUrl(ConfigUrlIndex slot) const override {
        return urls.contains(slot) ? urls.at(slot) : "";
    }
    bool GetBoolConfig(ConfigBoolValues) const override { return true; }
    void WriteUserBoolConfig(ConfigBoolValues, bool) override {}
    int GetUInt32Config(ConfigUInt32Values) const override { return 0; }
    bool HasSwitchOption(HallConstants::SwitchOption) const override { return false; }
    std::string GetSetting(std::string_view name) const override {
        const auto found = settings.find(name);
        return found == settings.end() ? "" : found->second;
    }
    int GetAppId() const override { return appId; }
    std::string GetAppName() const override { return "vavuzu hall"; }
    HallConstants::AppEdition GetAppType() const override { return {}; }
    int GetGameId() const override { return gameId; }
    bool IsOnlyGame() const override { return false; }
    const RoomInfo* GetRoom(int) const override { return nullptr; }
    std::string GetCurrentUserDir() const override { return "/tmp/"; }
};

/// The bus of the hall as a test sees it: subscriptions, and the ids in the order they went out.
class TestBus final : public AnswerBus {
public:
    template <class... Payload, class F>
    void on(Event<Payload...> event, F handler) {
        _handlers[event.id].push_back(EventHandler::of<Payload...>(std::move(handler)));
    }
    std::vector<int> published;

private:
    void deliver(int eventId, std::type_index, const Delivery& callEach) override {
        published.push_back(eventId);
        const auto snapshot = _handlers[eventId];
        for (const auto& handler : snapshot)
            callEach(handler);
    }
    std::map<int, std::vector<EventHandler>> _handlers;
};

/// The services that web calls need, without the app: the frame clock, the real network, a loopback server
/// that records each request and answers with the next scripted response, and the request builder.
class WebLoop {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr UserId kUser = 42;
    static constexpr std::string_view kSessionKey = "sk";
    static constexpr std::string_view kSalt = "0123456789abcdef";

    /// With a network of the test's own in front of the real one, if it gives one.
    explicit WebLoop(const std::function<HttpClient&(HttpClient& network)>& wrap = {});

    /// The next answers, in order; afterwards each answer is `{"IsSuccess":true}`.
    void answer(int status, std::string body) { _script.push_back({status, std::move(body)}); }
    void answer(std::string body) { answer(200, std::move(body)); }
    /// The requests that the server has seen, as "METHOD /path query-or-body".
    std::vector<std::string> requests;

    /// Runs frames for that long on the frame clock, letting the network get on between them.
    void run(double seconds);
    /// Runs frames until `done`, for at most `limit` seconds.
    void runUntil(const std::function<bool()>& done, double limit = 2);

    VqApiRequest& api() { return *_api; }
    TestBus bus;
    HallDataMgr session;
    Myself myself{.id = kUser, .sessionKey = std::string(kSessionKey)};
    TestHostConfig config;
    FakeShell shell{Platform::Android};
    RecordingLog log;
    std::string baseUrl() const { return _server->baseUrl(); }

private:
    HttpResponse serve(const HttpRequest& request);

    ServiceScope _services;
    std::deque<HttpResponse> _script;
    std::unique_ptr<HttpServer> _server;
    std::unique_ptr<HttpClient> _network;
    std::unique_ptr<VqApiRequest> _api;
};

inline WebLoop::WebLoop(const std::function<HttpClient&(HttpClient& network)>& wrap) {
    Driver::desktop();
    _services.bind(theLogSink, log);
    _services.add<Scheduler>(theScheduler);
    _services.add<Random>(theRandom, 1);
    _services.bind(theShell, shell);
    _services.bind(theMyself, myself);
    _services.bind(theHostConfig, config);
    _services.bind(theHallDataMgr, session);
    _services.bind(theAnswerBus, bus);
    _server = HttpServer::listenOnLoopback([this](const HttpRequest& request) { return serve(request); });
    _network = makeNetworkHttpClient();
    _services.bind(theHttpClient, wrap ? wrap(*_network) : *_network);
    _services.add<VqApiClient>(theVqApiClient);
    config.urls[CONFIG_URL_API_DOMAIN] = _server->baseUrl();
    config.urls[CONFIG_URL_AUTOUPDATE_CHECK] =
        _server->baseUrl() + "/check?v=$appversion$&app=$app$&c=$channel$&again=$channel$&p=$percentile$";
    config.settings[std::string(VqApiRequest::kReliefSaltSetting)] = kSalt;
    _api = std::make_unique<VqApiRequest>(ApiAppFacts{.appChannel = [] { return "release"; },
                                                      .spm = [] { return "tag 1"; },
                                                      .deviceId = [] { return "dev-1"; },
                                                      .fullVersion = [] { return "1.2.0-3"; },
                                                      .signInClassId = [] { return 5; }});
}

inline HttpResponse WebLoop::serve(const HttpRequest& request) {
    const auto mark = request.url.find('?');
    const std::string path = request.url.substr(0, mark);
    const std::string parameters = mark == std::string::npos ? request.body : request.url.substr(mark + 1);
    requests.push_back(request.method + " " + path + " " + parameters);
    if (_script.empty())
        return {200, R"({"IsSuccess":true})"};
    auto response = std::move(_script.front());
    _script.pop_front();
    return response;
}

inline void WebLoop::run(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        Desktop::pumpUntil([] { return theHttpClient->pending() == 0; }, 2);
        theScheduler->advance(kFrame);
    }
}

inline void WebLoop::runUntil(const std::function<bool()>& done, double limit) {
    for (double passed = 0; passed < limit && !done(); passed += kFrame)
        run(kFrame);
}

} // namespace veruvu::testing
