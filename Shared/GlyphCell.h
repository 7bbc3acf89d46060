#pragma once

#include <Shared/Canvas.h>
#include <Shared/UFO.h>

namespace Quillary {

/// One glyph of the grid.
struct GlyphCell {
    /// How far ink may reach beyond the cell on every side, in points.
    static constexpr double padding = 300;

    UFO::Glyph glyph;
    double glyphCellScale = 0; ///< Points per font unit.
    double height = 0;         ///< From the top of the cell to the baseline, in points.

    /// Draws the glyph with its advance centred on `frame`.
    void paint(Canvas& canvas, const QRectF& frame) const;
};

} // namespace Quillary
