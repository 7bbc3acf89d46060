/*
 * Flattens the lines into cells, wraps them into rows for a given width, and paints the rows near
 * the visible part. Cells and their widths share one index, which is also the item index in the
 * rows.
 */
#include <Shared/GlyphPreviewGrid.h>
#include <Shared/Layout.h>

#include <algorithm>

namespace Quillary {
namespace {

constexpr double cellSpacing = 10;
constexpr double rowSpacing = 5;
// At a line height of 50 points a cell is 62.5 high; its baseline sits at 50, leaving 12.5 below.
constexpr double cellHeightPerLineHeight = 1.25;

/// A length that a cell can have. A glyph whose width is negative gets a cell of no width.
double cellLength(double points) {
    // NaN fails the comparison and also becomes 0.
    return points > 0 ? std::min(points, PreviewLimits::reach) : 0;
}

} // namespace

GlyphPreviewGrid::GlyphPreviewGrid(UFO::GlyphLines glyphLines, double glyphCellScale,
                                   double lineHeight)
    : cellHeight_(cellLength(lineHeight * glyphCellScale * cellHeightPerLineHeight)) {
    for (UFO::GlyphLine& line : glyphLines) {
        for (UFO::Glyph& glyph : line) {
            cellWidths_.push_back(cellLength(advance(glyph) * glyphCellScale));
            cells_.push_back({std::move(glyph), glyphCellScale, lineHeight * glyphCellScale});
        }
    }
}

void GlyphPreviewGrid::layOut(double width) {
    rows_ = {cellWidths_, {width, cellHeight_, cellSpacing, rowSpacing}};
}

void GlyphPreviewGrid::paint(Canvas& canvas, double scrollOffset) const {
    // The range is widened because ink may leave its cell: at offset 1000 on a canvas 400 high, it
    // spans 700 to 1700.
    const auto [first, last] =
        rows_.itemsBetween(scrollOffset - GlyphCell::padding,
                           scrollOffset + canvas.bounds().height() + GlyphCell::padding);
    for (std::size_t index = first; index < last; ++index) {
        cells_[index].paint(canvas, rows_.frame(index).translated(0, -scrollOffset));
    }
}

} // namespace Quillary
