#include "engine/qt/Renderer.h"

#include <QRegion>
#include <gtest/gtest.h>

#include <cmath>

namespace veruvu::testing {

namespace {

QRegion regionOf(const std::vector<QRect>& boxes) {
    QRegion region;
    for (const QRect& box : boxes)
        region += box;
    return region;
}

qint64 areaOf(const std::vector<QRect>& boxes) {
    qint64 area = 0;
    for (const QRect& box : boxes)
        area += static_cast<qint64>(box.width()) * box.height();
    return area;
}

} // namespace

TEST(PaintBoxes, CoverEveryBoxInNoMorePiecesAndNoMorePixelsThanTheBoxesThemselves) {
    struct Case {
        const char* what;
        std::vector<QRect> boxes;
        std::size_t pieces;
    };
    const std::vector<Case> cases{
        {"none", {}, 0},
        {"empty ones are dropped", {QRect(5, 5, 0, 10), QRect()}, 0},
        {"apart, kept as they are", {QRect(0, 0, 10, 10), QRect(50, 0, 10, 10), QRect(0, 50, 10, 10)}, 3},
        {"one inside another", {QRect(0, 0, 100, 100), QRect(10, 10, 20, 20)}, 1},
        {"nearly the same box, as a thing that moves a little",
         {QRect(0, 0, 100, 60), QRect(3, 2, 100, 60)},
         1},
        // Their box would paint a large empty corner; their overlap twice is less.
        {"a long bar across a tall one", {QRect(0, 0, 400, 20), QRect(0, 0, 20, 300)}, 2},
        // The first two meet only once the second is joined with the third.
        {"joined boxes that come to meet another",
         {QRect(0, 0, 40, 40), QRect(45, 0, 40, 40), QRect(30, 0, 20, 40)},
         1},
        {"touching edges do not meet", {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)}, 2},
    };
    for (const auto& [what, boxes, pieces] : cases) {
        const std::vector<QRect> joined = paintBoxes(boxes);
        EXPECT_EQ(joined.size(), pieces) << what;
        EXPECT_TRUE((regionOf(boxes) - regionOf(joined)).isEmpty()) << what << ": all is covered";
        EXPECT_LE(areaOf(joined), areaOf(boxes)) << what;
    }
}

TEST(PaintBoxes, ADozenOverlappingChangesAreADozenBoxesAtMostNotARegionsBands) {
    // Twelve changes in a ring, as a hall's sparkles are: their region is kept in many more bands, and
    // painting band by band drew every op across each of them.
    std::vector<QRect> ring;
    for (int at = 0; at < 12; ++at)
        ring.emplace_back(static_cast<int>(300 + 200 * std::cos(at * 0.52)),
                          static_cast<int>(300 + 200 * std::sin(at * 0.52)), 130, 130);
    ASSERT_GT(regionOf(ring).rectCount(), 24);
    const std::vector<QRect> joined = paintBoxes(ring);
    EXPECT_LE(joined.size(), ring.size());
    EXPECT_TRUE((regionOf(ring) - regionOf(joined)).isEmpty());
    EXPECT_LE(areaOf(joined), areaOf(ring));
}

} // namespace veruvu::testing
