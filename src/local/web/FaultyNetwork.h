#pragma once

#include "base/Tracked.h"
#include "engine/core/Scheduler.h"
#include "local/web/WebFaults.h"

#include <vector>

namespace veruvu::local {

/// The way between the client and the centre: it passes every request on to the real network and hands the
/// answers back, late, never or out of order when the faults ask for it. Held answers do not count as
/// pending: they have arrived and wait on the frame clock.
class FaultyNetwork final : public HttpClient, public Tracked {
public:
    FaultyNetwork(HttpClient& network, WebFaults& faults) : _network(network), _faults(faults) {}

    void send(const HttpRequest& request, double timeoutSeconds, Completion done) override;
    int pending() const override { return _network.pending(); }

private:
    void hold(HttpResponse response, Completion done);
    void later(double seconds, Callback deliver);

    HttpClient& _network;
    WebFaults& _faults;
    std::vector<Timer> _timers;
    std::vector<std::pair<HttpResponse, Completion>> _held;
};

} // namespace veruvu::local
