/*
 * Keeps an ordered queue of fault rules that the setters fill and `take` spends, one use per
 * matching request. The first matching rule in order of adding wins, so an early broad path hides
 * a later narrow one of the same kind until it is spent. Reordering runs apart from the rules, on
 * two counters of its own.
 */
#include "local/web/WebFaults.h"

#include "base/Text.h"
#include "local/AnswerChaos.h"

#include <algorithm>

namespace veruvu::local {

void WebFaults::delay(std::string path, double seconds, int times) {
    add({.kind = Kind::Delay, .path = std::move(path), .times = times, .seconds = seconds});
}

void WebFaults::drop(std::string path, int times) {
    add({.kind = Kind::Drop, .path = std::move(path), .times = times});
}

void WebFaults::repeat(std::string path, int times) {
    add({.kind = Kind::Repeat, .path = std::move(path), .times = times});
}

void WebFaults::refuse(std::string path, std::string message, int times) {
    add({.kind = Kind::Refuse, .path = std::move(path), .times = times, .message = std::move(message)});
}

void WebFaults::garble(std::string path, int times) {
    add({.kind = Kind::Garble, .path = std::move(path), .times = times});
}

void WebFaults::failWith(std::string path, int status, int times) {
    add({.kind = Kind::Status, .path = std::move(path), .times = times, .status = status});
}

void WebFaults::reorder(int count) {
    // A new call replaces a batch still under way. The batch keeps its full size while the other
    // counter runs down.
    _reorderLeft = _reorderBatch = std::max(count, 0);
}

void WebFaults::add(Rule rule) {
    // A rule with a count of zero or less must stay out: `take` erases at exactly zero, which
    // counting down from there would miss.
    if (rule.times > 0)
        _rules.push_back(std::move(rule));
}

std::optional<WebFaults::Rule> WebFaults::take(std::string_view path, std::initializer_list<Kind> kinds) {
    const std::string lowerPath = toLower(path);
    const auto found = std::ranges::find_if(_rules, [&](const Rule& rule) {
        return std::ranges::find(kinds, rule.kind) != kinds.end() &&
               lowerPath.starts_with(toLower(rule.path));
    });
    // The random faults get a say only when no explicit rule fits.
    if (found == _rules.end())
        return _chaos ? _chaos->webRule(kinds) : std::nullopt;
    // Copied first, because the erase below destroys the queue's own rule.
    Rule rule = *found;
    if (--found->times == 0)
        _rules.erase(found);
    return rule;
}

bool WebFaults::takeReorderPlace() {
    if (_reorderLeft == 0)
        return false;
    --_reorderLeft;
    return true;
}

} // namespace veruvu::local
