#pragma once

#include <Platform/WrappingRows.h>
#include <Shared/GlyphCell.h>

namespace Quillary {

/// The drawing of large previews: a cell for each glyph, in centred rows that wrap. The lines run
/// on as one sequence.
class GlyphPreviewGrid {
public:
    /// `glyphCellScale` is points per font unit, and `lineHeight` is in font units.
    GlyphPreviewGrid(UFO::GlyphLines glyphLines, double glyphCellScale, double lineHeight);

    /// Wraps the cells to that width. Until then the grid has no rows.
    void layOut(double width);

    const Platform::WrappingRows& rows() const { return rows_; }

    /// Draws the part of the grid that begins `scrollOffset` points down. The cost is that of the
    /// cells whose ink can reach the canvas.
    void paint(Canvas& canvas, double scrollOffset) const;

private:
    std::vector<GlyphCell> cells_;
    std::vector<double> cellWidths_;
    double cellHeight_;
    Platform::WrappingRows rows_;
};

} // namespace Quillary
