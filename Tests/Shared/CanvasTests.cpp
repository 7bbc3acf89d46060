/*
 * Paints outlines on a canvas of 100 by 100 points and reads the pixels back to check winding,
 * antialiasing, curves and extreme coordinates. A height y in a path lands at row 100 - y.
 */
#include "Painting.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quillary;
using Tovarine::Path;

namespace {

/// The path on a canvas of 100 by 100, with its origin at the bottom left.
QImage filled(const Path& path, int pixelRatio = 1) {
    return paint(
        {100, 100},
        [&](Canvas& canvas) {
            canvas.fill(path, {0, 100}, 1, canvas.bounds());
        },
        pixelRatio);
}

int gray(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y));
}

} // namespace

TEST(Canvas, FillsByNonZeroWinding) {
    Path path = box(10, 10, 90, 90);
    // Wound like the outer box: the count is 2, which is filled. The next one swaps left and right
    // and so runs backwards: 1 - 1 = 0.
    path.addPath(box(20, 20, 40, 80), {});
    path.addPath(box(80, 20, 60, 80), {});
    const QImage image = filled(path);
    EXPECT_EQ(gray(image, 30, 50), 0) << "an overlap";
    EXPECT_EQ(gray(image, 70, 50), 255) << "a counter";
}

TEST(Canvas, AntialiasesInTheDevicesOwnPixels) {
    // The edge halves column 10 at ratio 1, but falls between columns 20 and 21 at ratio 2.
    const Path path = box(10.5, 10, 90, 90);
    EXPECT_NEAR(gray(filled(path), 10, 50), 128, 2);
    const QImage sharp = filled(path, 2);
    EXPECT_EQ(gray(sharp, 20, 100), 255);
    EXPECT_EQ(gray(sharp, 21, 100), 0);
}

TEST(Canvas, CurvesBulgeByTheirDegree) {
    Path quadratic = polygon({{10, 0}});
    quadratic.quadraticTo({50, 80}, {90, 0});
    // The peak is half the control height, 40; the cubic's is three quarters, 60.
    EXPECT_EQ(inkBounds(filled(quadratic)).top(), 60);
    Path cubic = polygon({{10, 0}});
    cubic.cubicTo({10, 80}, {90, 80}, {90, 0});
    EXPECT_EQ(inkBounds(filled(cubic)).top(), 40);
}

TEST(Canvas, AVastOutlineIsRightWhereItIsSeen) {
    EXPECT_EQ(inkBounds(filled(box(-1e9, -1e10, 1e11, 30))), QRect(0, 70, 100, 30));

    // Below y = x / 2, an edge that only the implied closing line draws.
    const QImage slope = filled(polygon({{-2e8, -1e8}, {6e8, -1e8}, {6e8, 3e8}}));
    EXPECT_EQ(inkBounds(slope, {79, 0, 2, 100}).top(), 60);
    EXPECT_EQ(inkBounds(slope, {19, 0, 2, 100}).top(), 90);

    // Above y = x² / 100.
    Path parabola = polygon({{-1e5, 1e8}});
    parabola.quadraticTo({0, -1e8}, {1e5, 1e8});
    // At y = 25 the curve reaches x = 50, and at y = 64 x = 80. Its left half is out of view.
    EXPECT_NEAR(inkBounds(filled(parabola), {0, 75, 100, 1}).width(), 50, 1);
    EXPECT_NEAR(inkBounds(filled(parabola), {0, 36, 100, 1}).width(), 80, 1);
}

TEST(Canvas, AnOutlineWithAnUnusableCoordinateIsNotDrawn) {
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) {
        Path path = box(10, 10, 90, 90);
        // One bad corner drops the whole outline, the sound box included.
        path.addPath(box(0, 0, 5, bad), {});
        EXPECT_EQ(inkBounds(filled(path)), QRect()) << bad;
    }
}
