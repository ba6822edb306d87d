#include "engine/qt/Renderer.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace veruvu::testing {

namespace {

/// Fills its box, and counts how often it was painted into a sprite.
class Counted final : public Drawable {
public:
    void paint(QPainter& painter, Size size) const override {
        ++paints;
        painter.fillRect(QRectF(0, 0, size.width, size.height), Qt::red);
    }
    bool paintsOnAnyThread() const override { return false; }

    mutable int paints = 0;
};

} // namespace

TEST(KeptSprites, ASpriteGoesOnceUnusedForLongUnlessItsDrawableIsStillShown) {
    const QRect stage(0, 0, 200, 100);
    QImage device(stage.size(), QImage::Format_ARGB32_Premultiplied);
    const auto counted = std::make_shared<Counted>();
    const DisplayList shown{{.drawable = counted,
                             .size = {40, 20},
                             .transform = Transform::translation({10, 10}),
                             .tint = kWhite}};
    Renderer renderer;
    const auto frame = [&](const DisplayList& list) {
        const auto damage = renderer.update(list, {}, stage);
        QPainter painter(&device);
        for (const QRect& box : damage)
            renderer.paint(painter, box);
    };
    frame(shown);
    ASSERT_EQ(counted->paints, 1);
    // Gone from the screen for a while, then shown again: the drawable is still at hand, as a text laid out
    // lately is.
    const auto paintedAgainAfter = [&](std::uint64_t frames) {
        counted->paints = 0;
        for (std::uint64_t at = 0; at < frames; ++at)
            frame({});
        frame(shown);
        return counted->paints > 0;
    };
    EXPECT_FALSE(paintedAgainAfter(600)) << "kept for a screen opened again soon";
    EXPECT_FALSE(paintedAgainAfter(Renderer::kUnusedSpriteFrames)) << "kept up to the last frame";
    EXPECT_TRUE(paintedAgainAfter(Renderer::kUnusedSpriteFrames + 1)) << "let go once unused for long";

    // Shown all along but not painted, as what lies below a dimming or stands still in a busy screen is:
    // the whole stage painted again, as when the window is uncovered, still finds it.
    counted->paints = 0;
    for (std::uint64_t at = 0; at < 2 * Renderer::kUnusedSpriteFrames; ++at)
        frame(shown);
    QPainter painter(&device);
    renderer.repaint(painter, stage, stage);
    EXPECT_EQ(counted->paints, 0);
}

} // namespace veruvu::testing
