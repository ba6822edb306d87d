#include "local/web/FaultyNetwork.h"

#include "base/Text.h"

namespace veruvu::local {

using Kind = WebFaults::Kind;

void FaultyNetwork::send(const HttpRequest& request, double timeoutSeconds, Completion done) {
    const auto rule = _faults.take(pathOfUrl(request.url), {Kind::Delay, Kind::Drop, Kind::Repeat});
    if (rule && rule->kind == Kind::Drop) {
        // The server does its work; the client hears nothing until its own time-out.
        _network.send(request, timeoutSeconds, [](const HttpResponse&) {});
        return later(timeoutSeconds, [done = std::move(done)] { done({}); });
    }
    const double delay = rule && rule->kind == Kind::Delay ? rule->seconds : 0;
    const bool twice = rule && rule->kind == Kind::Repeat;
    const bool reordered = _faults.takeReorderPlace();
    _network.send(
        request, timeoutSeconds,
        whileAlive([this, delay, reordered, twice, done = std::move(done)](const HttpResponse& response) {
            if (twice)
                done(response);
            if (reordered)
                hold(response, done);
            else if (delay > 0)
                later(delay, [done, response] { done(response); });
            else
                done(response);
        }));
}

void FaultyNetwork::hold(HttpResponse response, Completion done) {
    _held.emplace_back(std::move(response), std::move(done));
    if (static_cast<int>(_held.size()) < _faults.reorderBatch())
        return;
    auto batch = std::move(_held);
    _held.clear();
    for (auto held = batch.rbegin(); held != batch.rend(); ++held)
        held->second(held->first);
}

void FaultyNetwork::later(double seconds, Callback deliver) {
    std::erase_if(_timers, [](const Timer& timer) { return !timer.active(); });
    _timers.push_back(theScheduler->after(seconds, std::move(deliver)));
}

} // namespace veruvu::local
