#pragma once

#include "engine/graphics/Image.h"

#include <cstdint>
#include <memory>

namespace veruvu {

/// Paints the director's stage frame after frame into pixels of its own, the way the window does: only
/// what changed since the frame before, with the window's renderer and its caches. For tools that run the
/// app without a window and want to know what its frames cost.
class FrameCanvas {
public:
    /// A canvas of the stage's present size, at so many device pixels per design unit.
    explicit FrameCanvas(double density = 1);
    ~FrameCanvas();
    FrameCanvas(const FrameCanvas&) = delete;
    FrameCanvas& operator=(const FrameCanvas&) = delete;

    /// Paints what changed since the last call. Gives how many device pixels were painted again.
    std::int64_t paint();
    /// What the canvas shows now.
    ImagePtr picture() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace veruvu
