#pragma once

namespace veruvu {

/// A notice that rests a while near the top of the screen: the app's short notices, or a message as it
/// arrives on the device. Notices keep clear of each other, so that every one can be read: a new one rests
/// at the highest place, at its wanted top or below, where it covers none of those up, which keep theirs.
///
/// A notice is a node standing right on the running scene or on the overlay.
class TopNotice {
public:
    /// Where a notice rests, in screen coordinates.
    struct Band {
        double top = 0;
        double bottom = 0;
    };

    /// Its band from the moment it is made, while it slides in as well.
    virtual Band restingBand() const = 0;

    /// The highest top, at `top` or below, at which a notice of that height is clear of the notices up.
    static double freeTop(double top, double height);

protected:
    TopNotice() = default;
    TopNotice(const TopNotice&) = default;
    TopNotice& operator=(const TopNotice&) = default;
    ~TopNotice() = default;
};

} // namespace veruvu
