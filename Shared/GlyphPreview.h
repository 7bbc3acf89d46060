#pragma once

#include <Shared/Canvas.h>
#include <Shared/UFO.h>

namespace Quillary {

/// The drawing of small and medium previews: every line centred, and the block of them centred.
struct GlyphPreview {
    UFO::GlyphLines glyphLines;
    double glyphCellScale = 0; ///< Points per font unit.
    double lineHeight = 0;     ///< From one baseline to the next, in font units.
    double descender = 0;      ///< From the baseline to the bottom of a line, in font units.

    /// Where the line's first glyph has its origin, on a canvas of that size.
    QPointF lineOrigin(std::size_t line, QSizeF canvasSize) const;

    void paint(Canvas& canvas) const;
};

} // namespace Quillary
