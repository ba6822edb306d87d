/*
 * Sets up and tears down the fixture for engine tests, and paints and compares pictures for them.
 * Services are bound before the engine is made, and the engine goes before the log is read. The
 * touch helpers run frames between input events, so the scene advances as a gesture unfolds.
 */
#include "engine/Stage.h"

#include "app/BuildInfo.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace veruvu::testing {

namespace {} // namespace

Stage::Stage() : folder(freshFolder("engine")) {
    Driver::desktop();
    _services.bind(theLogSink, log);
    _services.bind(theShell, shell);
    _engine = std::make_unique<Engine>(resourceFolders(), folder);
}

Stage::~Stage() {
    // Nodes leave as the engine goes, so errors logged by that still reach the check below.
    _engine.reset();
    EXPECT_EQ(log.takeUnexpectedErrors(), std::vector<std::string>{});
    // With an error code a failed removal does not throw, which would end the program from a
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

ImagePtr boxesPicture(Size size, const std::vector<std::pair<Rect, Color>>& fills, double density) {
    DisplayList list;
    for (const auto& [box, color] : fills)
        list.push_back(
            {.size = box.size(), .transform = Transform::translation({box.x, box.y}), .tint = color});
    return Image::render(list, size, density);
}

int largestDifference(const Image& a, const Image& b) {
    const QImage& left = a.pixels();
    const QImage& right = b.pixels();
    int largest = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

void Stage::run(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames)
        frame();
}

void Stage::tap(Vec2 point) {
    input().touchBegan(point);
    frame();
    input().touchEnded(point);
    frame();
}

void Stage::drag(Vec2 from, Vec2 to, int steps) {
    input().touchBegan(from);
    for (int step = 1; step <= steps; ++step) {
        frame();
        // The cast avoids integer division, which would give 0 until the last step. By default the
        // touch moves a sixth of the way at a time.
        input().touchMoved(from + (to - from) * (static_cast<double>(step) / steps));
    }
    frame();
    input().touchEnded(to);
    frame();
}

} // namespace veruvu::testing
