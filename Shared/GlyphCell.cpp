/*
 * Places a glyph's origin within its cell and fills the outline, clipped to the padded frame.
 */
#include <Shared/GlyphCell.h>
#include <Shared/Layout.h>

namespace Quillary {

void GlyphCell::paint(Canvas& canvas, const QRectF& frame) const {
    // Using the advance, not the ink, keeps side bearings in the centring.
    const double width = advance(glyph) * glyphCellScale;
    const QPointF origin(frame.left() + (frame.width() - width) / 2, frame.top() + height);
    canvas.fill(*glyph.path, origin, glyphCellScale,
                frame.adjusted(-padding, -padding, padding, padding));
}

} // namespace Quillary
