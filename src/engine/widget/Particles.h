#pragma once

#include "engine/widget/Widget.h"

namespace veruvu {

/// A small effect: copies of one picture that appear inside the widget's box, drift and fade.
class Particles final : public Widget {
public:
    struct Settings {
        DrawablePtr picture;
        int count = 20;
        double lifeSeconds = 2;
        double particleSize = 16;
        double speed = 40;
        /// Degrees from the right, counter-clockwise, and the fan around that.
        double direction = 90;
        double spread = 360;
        double gravity = 0;
        /// All at once and only once, instead of a steady stream.
        bool burst = false;
    };

    explicit Particles(Settings settings) : _settings(std::move(settings)) {}

    /// It starts by itself on entering the stage.
    void restart();

private:
    void onEnter() override { restart(); }
    void draw(Canvas& canvas) const override;
    NodePtr copy() const override { return std::make_shared<Particles>(*this); }

    Settings _settings;
    /// In lifetimes. A particle is a function of this and its number, so none needs any state.
    double _age = 0;
};

} // namespace veruvu
