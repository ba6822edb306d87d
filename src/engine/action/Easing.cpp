/*
 * Holds the easing curves; the Out forms mirror the In forms through 1 - f(1 - t).
 */
#include "engine/action/Action.h"

#include <numbers>

namespace veruvu::ease {

double linear(double t) {
    return t;
}

double cubicIn(double t) {
    return t * t * t;
}

double cubicOut(double t) {
    return 1 - cubicIn(1 - t);
}

double cubicInOut(double t) {
    return t < 0.5 ? cubicIn(2 * t) / 2 : 1 - cubicIn(2 - 2 * t) / 2;
}

double exponentialIn(double t) {
    // Since 2^10 - 1 = 1023, the curve runs exactly from 0 to 1.
    return (std::exp2(10 * t) - 1) / 1023;
}

double exponentialOut(double t) {
    return 1 - exponentialIn(1 - t);
}

double sineInOut(double t) {
    return (1 - std::cos(std::numbers::pi * t)) / 2;
}

} // namespace veruvu::ease
