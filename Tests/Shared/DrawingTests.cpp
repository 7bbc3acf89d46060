/*
 * Paints lines and grids of box glyphs and compares the bounds of their ink with exact positions.
 */
#include "Painting.h"

#include <Shared/GlyphPreview.h>
#include <Shared/GlyphPreviewGrid.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace Quillary;

namespace {

UFO::Glyph glyph(double width, Tovarine::Path path = {}) {
    return {"glyph", width, std::make_shared<const Tovarine::Path>(std::move(path))};
}

/// At a tenth of a point per unit: cells 125 tall, with the baseline at 100.
QImage paintGrid(UFO::GlyphLine glyphs, QSize size, double scrollOffset = 0) {
    GlyphPreviewGrid grid({std::move(glyphs)}, 0.1, 1000);
    grid.layOut(size.width());
    return paint(size, [&](Canvas& canvas) { grid.paint(canvas, scrollOffset); });
}

} // namespace

TEST(Drawing, GlyphsOfALineFollowTheirAdvances) {
    // Three lines of 100 points make a block from 50 to 350; with a descender of 20, the baselines
    // are at 130, 230 and 330. The NaN outline is not drawn, but its advance still shifts the next
    // glyph, and the empty line keeps its height.
    const GlyphPreview preview{
        {{glyph(1000, box(0, 0, 100, NAN)), glyph(1000, box(100, 0, 400, 700))},
         {},
         {glyph(600, box(0, -200, 600, 0))}},
        0.1,
        1000,
        -200};
    const QImage image = paint({400, 400}, [&](Canvas& canvas) { preview.paint(canvas); });
    EXPECT_EQ(inkBounds(image, {0, 0, 400, 200}), QRect(210, 60, 30, 70));
    EXPECT_EQ(inkBounds(image, {0, 200, 400, 200}), QRect(170, 330, 60, 20));
}

TEST(Drawing, ACellHasItsBaselineOneLineHeightDown) {
    const QImage image = paintGrid({glyph(300), glyph(600, box(100, -100, 600, 700))}, {200, 200});
    // The row is 30 + 10 + 60 wide and starts at 50, so the second cell starts at 90.
    EXPECT_EQ(inkBounds(image), QRect(100, 30, 50, 80));
}

TEST(Drawing, InkReachesAsFarAsThePaddingAndNoFarther) {
    // The cell sits at x = 400. Its ink is cut 300 to the right, at 700, but reaches its full 250
    // to the left.
    EXPECT_EQ(inkBounds(paintGrid({glyph(0, box(-2500, 0, 9000, 100))}, {800, 200})),
              QRect(150, 90, 550, 10));
}

TEST(Drawing, InkFromRowsOutOfViewIsDrawn) {
    UFO::GlyphLine column(9, glyph(1000));
    column[4] = glyph(1000, box(0, -9000, 100, 9000));
    // The fifth cell spans 520 to 645, and so its ink 220 to 945.
    EXPECT_EQ(inkBounds(paintGrid(column, {100, 100}, 130)), QRect(0, 90, 10, 10));
    EXPECT_EQ(inkBounds(paintGrid(column, {100, 100}, 935)), QRect(0, 0, 10, 10));
}

TEST(Drawing, TheEndOfALongGridIsDrawnLikeItsStart) {
    // Edges at 10.5 and 70.5 half cover their pixels, which would show if an offset of 8,449,870
    // were rounded to a float.
    const UFO::GlyphLine column(65'000, glyph(1000, box(105, 0, 900, 705)));
    const QImage start = paintGrid(column, {100, 130});
    EXPECT_FALSE(inkBounds(start).isEmpty());
    EXPECT_EQ(paintGrid(column, {100, 130}, 64'999 * 130.0), start);
}
