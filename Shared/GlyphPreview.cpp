/*
 * Computes a centred origin for each line, then fills its glyphs in order, moving the origin by
 * each advance. The centring and the stepping both rely on advance(), so they have to keep
 * measuring alike.
 */
#include <Shared/GlyphPreview.h>
#include <Shared/Layout.h>

namespace Quillary {

QPointF GlyphPreview::lineOrigin(std::size_t line, QSizeF canvasSize) const {
    const auto lineCount = static_cast<double>(glyphLines.size());
    // With height 200, scale 0.1, line height 1000 and descender -250, one line gets 100 + 100 -
    // 50 - 25 = 125; two lines get 75 and 175.
    const double firstBaseline = canvasSize.height() / 2 + lineHeight * glyphCellScale -
                                 (lineHeight * lineCount * glyphCellScale) / 2 +
                                 descender * glyphCellScale;
    return {(canvasSize.width() - glyphCellScale * advance(glyphLines[line])) / 2,
            firstBaseline + static_cast<double>(line) * lineHeight * glyphCellScale};
}

void GlyphPreview::paint(Canvas& canvas) const {
    for (std::size_t line = 0; line < glyphLines.size(); ++line) {
        QPointF origin = lineOrigin(line, canvas.bounds().size());
        for (const UFO::Glyph& glyph : glyphLines[line]) {
            canvas.fill(*glyph.path, origin, glyphCellScale, canvas.bounds());
            origin.rx() += advance(glyph) * glyphCellScale;
        }
    }
}

} // namespace Quillary
