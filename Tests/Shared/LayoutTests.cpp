/*
 * Checks the arithmetic behind the previews without painting: size classes, scales, metrics with
 * their fallbacks, and the positions of lines and cells.
 */
#include <Helpers/Pictures.h>
#include <Shared/GlyphPreview.h>
#include <Shared/GlyphPreviewGrid.h>
#include <Shared/Layout.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace Quillary;

TEST(Layout, SizeClassesHaveInclusiveBounds) {
    using enum PreviewSize;
    // Up to 300 wide or 200 high is small, and otherwise up to 700 wide is medium. A negative side
    // does not count as small.
    const std::vector<std::pair<QSize, PreviewSize>> cases{
        {{0, 0}, small},     {{300, 500}, small}, {{301, 500}, medium}, {{700, 500}, medium},
        {{701, 500}, large}, {{500, 200}, small}, {{500, 201}, medium}, {{800, 200}, small},
        {{800, 201}, large}, {{-1, 500}, medium}, {{500, -1}, large}};
    for (const auto& [size, sizeClass] : cases) {
        EXPECT_EQ(previewSize(size), sizeClass) << size;
    }
}

TEST(Layout, LinesFitTheTighterOfWidthAndHeight) {
    const UFO::GlyphLines lines{{{"a", 500}}, {{"b", 6000}, {"c", 7000}, {"d", NAN}}, {}};
    // The widest line has 6000 + 7000 units and a margin of 10, with NaN counted as 0. Three lines
    // need 3 × 1000 and a margin of 60.
    EXPECT_DOUBLE_EQ(fittedScale(lines, 1000, {600, 300}), 600.0 / 13'010);
    EXPECT_DOUBLE_EQ(fittedScale(lines, 1000, {6000, 300}), 300.0 / 3060);
    EXPECT_DOUBLE_EQ(fittedScale({}, 1000, {600, 300}), 5);
    EXPECT_DOUBLE_EQ(fittedScale({{{"a", -10}}}, 1000, {1, 300}), 0.1);
}

TEST(Layout, EachMetricFallsBackOnItsOwn) {
    const auto metrics = [](std::optional<double> unitsPerEm, std::optional<double> descender) {
        Tovarine::FontInfo info;
        info.unitsPerEm = unitsPerEm;
        info.descender = descender;
        UFO ufo;
        ufo.info.set(info);
        return std::pair(FontMetrics::of(ufo).unitsPerEm, FontMetrics::of(ufo).descender);
    };
    // The fallback of -250 is not scaled to the em of 2048.
    EXPECT_EQ(metrics(2048, {}), std::pair(2048.0, -250.0));
    EXPECT_EQ(metrics({}, 0), std::pair(1000.0, 0.0));
    EXPECT_EQ(metrics(0, 100), std::pair(1000.0, 100.0));
    EXPECT_EQ(metrics(-1, NAN), std::pair(1000.0, -250.0));
    EXPECT_EQ(metrics(INFINITY, -INFINITY), std::pair(1000.0, -250.0));
}

TEST(Layout, TheLibSetsTheGridsPointsPerEm) {
    UFO ufo;
    EXPECT_EQ(gridScale(ufo, 1000), 0.05);
    // Of these, only the positive, finite numbers count; the others fall back on 50 points.
    const std::vector<std::pair<Tovarine::PropertyList, double>> cases{
        {80, 80}, {12.5, 12.5}, {"80", 50}, {true, 50}, {0, 50}, {-8, 50}, {HUGE_VAL, 50}};
    for (const auto& [value, pointsPerEm] : cases) {
        ufo.lib.set(Tovarine::Dictionary{{"corvantide.preview.size", value}});
        EXPECT_EQ(gridScale(ufo, 2048), pointsPerEm / 2048);
    }
}

TEST(Layout, EachLineIsCentredAndSoIsTheirBlock) {
    const GlyphPreview preview{{{{"a", 2000}, {"b", 4000}}, {}}, 0.05, 1000, -250};
    // The first line is 300 wide and each is 50 high: x = (400 - 300) / 2, and the baseline is 50
    // + 50 - 12.5.
    EXPECT_EQ(preview.lineOrigin(0, {400, 200}), QPointF(50, 87.5));
    EXPECT_EQ(preview.lineOrigin(1, {400, 200}), QPointF(200, 137.5));
}

TEST(Layout, TheGridRunsItsLinesOn) {
    GlyphPreviewGrid grid({{{"A", 1024}, {"B", -500}}, {}, {{"C", 512}, {"D", 1024}}}, 0.0390625,
                          2048);
    grid.layOut(100);
    // A, B and C take 40 + 10 + 0 + 10 + 20 = 80 points, the negative advance counting as 0. D
    // would make it 130 and wraps.
    EXPECT_EQ(grid.rows().frame(0), QRectF(10, 0, 40, 100));
    EXPECT_EQ(grid.rows().frame(1), QRectF(60, 0, 0, 100));
    EXPECT_EQ(grid.rows().frame(2), QRectF(70, 0, 20, 100));
    EXPECT_EQ(grid.rows().frame(3), QRectF(30, 105, 40, 100));
}
