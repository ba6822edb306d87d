#pragma once

#include "engine/net/Http.h"

#include <deque>
#include <optional>
#include <string>

namespace veruvu::local {

class AnswerChaos;

/// What tests can make go wrong with the answers of the web API. A rule serves the next `times` requests
/// whose path begins with `path` (any case; "" for every path), then it is spent.
class WebFaults {
public:
    /// The answer arrives that much later.
    void delay(std::string path, double seconds, int times = 1);
    /// The service runs, but its answer never arrives: the client's time-out ends the request.
    void drop(std::string path, int times = 1);
    /// The service does not run; the answer is a refusal with that message.
    void refuse(std::string path, std::string message, int times = 1);
    /// The service runs; its answer is cut short, so that it is no JSON.
    void garble(std::string path, int times = 1);
    /// The service runs once; its answer arrives twice.
    void repeat(std::string path, int times = 1);
    /// The service runs; the answer comes with that status.
    void failWith(std::string path, int status, int times = 1);
    /// The next `count` answers are held back and arrive in reverse order once the last of them has come.
    void reorder(int count);
    /// Where no rule matches, answers are spoilt at random by that, while it is switched on.
    void fallBackOn(AnswerChaos* chaos) { _chaos = chaos; }

    // For the server side and the network of the centre.

    enum class Kind { Delay, Drop, Refuse, Garble, Status, Repeat };
    struct Rule {
        Kind kind;
        std::string path;
        int times;
        double seconds = 0;
        std::string message;
        int status = 0;
    };

    /// Spends and gives the first rule of one of those kinds that matches the path.
    std::optional<Rule> take(std::string_view path, std::initializer_list<Kind> kinds);
    /// Spends one place of the reordering; true while answers are to be held.
    bool takeReorderPlace();
    int reorderBatch() const { return _reorderBatch; }

private:
    void add(Rule rule);

    std::deque<Rule> _rules;
    AnswerChaos* _chaos = nullptr;
    int _reorderLeft = 0;
    int _reorderBatch = 0;
};

} // namespace veruvu::local
