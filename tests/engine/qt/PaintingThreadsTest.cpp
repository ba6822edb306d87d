#include "engine/graphics/Image.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace veruvu::testing {

namespace {

/// Fills its box, slowly, and tells on which thread it did.
class SlowFill final : public Drawable {
public:
    SlowFill(Color colour, bool anyThread) : _colour(colour), _anyThread(anyThread) {}

    void paint(QPainter& painter, Size size) const override {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        painter.fillRect(QRectF(0, 0, size.width, size.height), QColor(_colour.r, _colour.g, _colour.b));
        paintedOn = std::this_thread::get_id();
    }
    bool paintsOnAnyThread() const override { return _anyThread; }

    mutable std::thread::id paintedOn;

private:
    Color _colour;
    bool _anyThread;
};

} // namespace

TEST(PaintingThreads, AFramesSpritesArePaintedSideBySideAndWaitedForAndTheRestOnTheFramesOwnThread) {
    constexpr Color kRed = Color::rgb(0xff0000);
    constexpr Color kBlue = Color::rgb(0x0000ff);
    std::vector<std::shared_ptr<const SlowFill>> fills;
    DisplayList list;
    for (int at = 0; at < 4; ++at) {
        fills.push_back(std::make_shared<SlowFill>(at < 3 ? kRed : kBlue, at < 3));
        list.push_back({.drawable = fills.back(),
                        .size = {40, 40},
                        .transform = Transform::translation({10.0 + 50 * at, 10}),
                        .tint = kWhite});
    }
    const auto started = std::chrono::steady_clock::now();
    const ImagePtr picture = Image::render(list, {220, 60});
    const auto took = std::chrono::steady_clock::now() - started;

    for (int at = 0; at < 4; ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(picture->colorAt({30.0 + 50 * at, 30}), at < 3 ? kRed : kBlue)
            << "painted before it is shown";
        if (at < 3)
            EXPECT_NE(fills[at]->paintedOn, std::this_thread::get_id());
        else
            EXPECT_EQ(fills[at]->paintedOn, std::this_thread::get_id()) << "one that may not go elsewhere";
    }
    // Four slow paints one after another would take 160 ms; the three that may go elsewhere go while this
    // thread paints the fourth.
    EXPECT_LT(took, std::chrono::milliseconds(150));
}

} // namespace veruvu::testing
