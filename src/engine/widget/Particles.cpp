/*
 * Draws particles without storing them: each drawing works them out anew from the age and the
 * settings. The age counts lives, and restart runs the one action that advances it. The
 * random-looking values repeat for the same arguments, so a particle keeps its path from one
 * drawing to the next.
 */
#include "engine/widget/Particles.h"

#include "engine/core/Beat.h"

#include <numbers>

namespace veruvu {

namespace {

constexpr int kAgeingTag = 0x9a27;
constexpr double kStepsPerSecond = 30;

/// The same number from 0 to 1 for the same arguments.
double noise(int particle, double generation, int property) {
    const double wave = std::sin(particle * 12.9898 + generation * 78.233 + property * 37.719) * 43758.5453;
    // Taking off the floor keeps a negative wave in range too: -2.3 gives 0.7.
    return wave - std::floor(wave);
}

} // namespace

void Particles::restart() {
    stopActionByTag(kAgeingTag);
    _age = 0;
    const auto life = act::tween(_settings.lifeSeconds, [this](double t) {
        _age = t < 1 ? std::floor(_age) + t : std::floor(_age) + 1;
    });
    if (_settings.burst)
        return runAction(life, kAgeingTag);
    // A steady stream drifts slowly: it moves on at a slow loop's pace, on its beats.
    const double step = 1 / kStepsPerSecond;
    runWhileSeen(act::sequence({act::delay(untilBeat(step)),
                                act::forever(act::sequence({act::delay(step), act::call([this, step] {
                                                                _age += step / _settings.lifeSeconds;
                                                            })}))}),
                 kAgeingTag);
}

void Particles::draw(Canvas& canvas) const {
    if (_settings.burst && _age >= 1)
        return;
    for (int particle = 0; particle < _settings.count; ++particle) {
        double generation = 0;
        // A stream staggers its particles over a life: of 4 at age 2.5, particle 3 stands at 3.25,
        // a quarter into generation 3. A burst starts them together, all in generation 0.
        const double progress =
            std::modf(_age + (_settings.burst ? 0 : 1.0 * particle / _settings.count), &generation);
        const auto random = [&](int property) { return noise(particle, generation, property); };

        const double seconds = progress * _settings.lifeSeconds;
        const double angle =
            (_settings.direction + (random(0) - 0.5) * _settings.spread) * std::numbers::pi / 180;
        const Vec2 centre =
            Vec2{random(1) * size().width,
                 random(2) * size().height - _settings.gravity * seconds * seconds / 2} +
            Vec2{std::cos(angle), std::sin(angle)} * (_settings.speed * (0.5 + random(3)) * seconds);
        const double side = std::round(_settings.particleSize * (0.5 + random(4) / 2));
        // A stream's particle is invisible at both ends of its life, which hides its jump to a new
        // place. A burst starts opaque and is still at 0.75 halfway.
        const double alpha =
            _settings.burst ? 1 - progress * progress : std::sin(progress * std::numbers::pi);
        canvas.draw(_settings.picture, Rect{centre.x, centre.y}.grown(side / 2),
                    {.a = static_cast<std::uint8_t>(alpha * 255)});
    }
}

} // namespace veruvu
