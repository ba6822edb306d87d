#include "engine/graphics/Image.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace veruvu::testing {

namespace {

/// Fills its box and tells on which thread. One that may be painted on any thread first waits a while for
/// the frame's own thread to start on one that may not, and tells whether it did.
class Fill final : public Drawable {
public:
    Fill(Color colour, std::shared_future<void> framesOwnStarted)
        : _colour(colour), _framesOwnStarted(std::move(framesOwnStarted)) {}
    Fill(Color colour, std::promise<void>& framesOwnStarting)
        : _colour(colour), _starting(&framesOwnStarting) {}

    void paint(QPainter& painter, Size size) const override {
        if (_starting)
            _starting->set_value();
        else
            metTheFramesOwn =
                _framesOwnStarted.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        painter.fillRect(QRectF(0, 0, size.width, size.height), QColor(_colour.r, _colour.g, _colour.b));
        paintedOn = std::this_thread::get_id();
    }
    bool paintsOnAnyThread() const override { return !_starting; }

    mutable std::thread::id paintedOn;
    mutable bool metTheFramesOwn = false;

private:
    Color _colour;
    std::shared_future<void> _framesOwnStarted;
    std::promise<void>* _starting = nullptr;
};

} // namespace

TEST(PaintingThreads, AFramesSpritesArePaintedSideBySideAndWaitedForAndTheRestOnTheFramesOwnThread) {
    constexpr Color kRed = Color::rgb(0xff0000);
    constexpr Color kBlue = Color::rgb(0x0000ff);
    std::promise<void> framesOwnStarting;
    const std::shared_future<void> framesOwnStarted = framesOwnStarting.get_future().share();
    // The frame's own comes last, behind those that the threads paint and the frame shows first.
    std::vector<std::shared_ptr<const Fill>> fills;
    fills.reserve(4);
    for (int at = 0; at < 3; ++at)
        fills.push_back(std::make_shared<Fill>(kRed, framesOwnStarted));
    fills.push_back(std::make_shared<Fill>(kBlue, framesOwnStarting));
    DisplayList list;
    for (std::size_t at = 0; at < fills.size(); ++at)
        list.push_back({.drawable = fills[at],
                        .size = {40, 40},
                        .transform = Transform::translation({10.0 + 50 * static_cast<double>(at), 10}),
                        .tint = kWhite});

    const ImagePtr picture = Image::render(list, {220, 60});

    for (std::size_t at = 0; at < fills.size(); ++at) {
        SCOPED_TRACE(at);
        const bool framesOwn = at == fills.size() - 1;
        EXPECT_EQ(picture->colorAt({30.0 + 50 * static_cast<double>(at), 30}), framesOwn ? kBlue : kRed)
            << "painted before it is shown";
        if (framesOwn) {
            EXPECT_EQ(fills[at]->paintedOn, std::this_thread::get_id());
        } else {
            EXPECT_NE(fills[at]->paintedOn, std::this_thread::get_id());
            EXPECT_TRUE(fills[at]->metTheFramesOwn) << "the frame's own thread painted its own meanwhile";
        }
    }
}

} // namespace veruvu::testing
