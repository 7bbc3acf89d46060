/*
 * Checks equality and hashing of paths, and appending a path to itself.
 */
#include <Tovarine/Support/Path.h>

#include <gtest/gtest.h>

using namespace Tovarine;

TEST(Path, EqualityAndHashFollowElementsAndPoints) {
    Path curve;
    curve.quadraticTo({0, 0}, {1, 1});
    Path sameCurve;
    // -0.0 equals 0.0 but has other bits, so a hash of the raw bytes would break the match.
    sameCurve.quadraticTo({-0.0, 0}, {1, 1});
    Path lines;
    // The points match those of the curve, leaving the verbs to make the difference.
    lines.lineTo({0, 0});
    lines.lineTo({1, 1});

    EXPECT_EQ(curve, sameCurve);
    EXPECT_EQ(std::hash<Path>()(curve), std::hash<Path>()(sameCurve));
    EXPECT_NE(curve, lines);
}

TEST(Path, AddsItselfTransformed) {
    Path path;
    path.moveTo({1, 10});
    // x is 2*1 + 5*10 + 100 = 152 and y is 3*1 + 7*10 + 200 = 273. The source grows while it is
    // being read, so the original point must survive.
    path.addPath(path, {2, 3, 5, 7, 100, 200});
    EXPECT_EQ(path.points(), (std::vector<Position>{{1, 10}, {152, 273}}));
    EXPECT_EQ(path.verbs(), std::vector(2, Path::Verb::move));
}
