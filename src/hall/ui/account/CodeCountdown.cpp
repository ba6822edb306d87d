/*
 * Counts down on a repeating one-second timer, with one callback for each number and one for the
 * end.
 */
#include "hall/ui/account/CodeCountdown.h"

namespace veruvu {

void CodeCountdown::start(std::function<void(const std::string&)> show, Callback done) {
    _left = kSeconds;
    show(std::to_string(_left));
    _timer = theScheduler->every(1, [this, show = std::move(show), done = std::move(done)] {
        // Ticks 1 to 30 show 29 down to 0; tick 31 reaches -1 and ends the count.
        if (--_left >= 0)
            return show(std::to_string(_left));
        _timer.cancel();
        done();
    });
}

} // namespace veruvu
