#pragma once

#include <Shared/UFO.h>

#include <QSizeF>

// The arithmetic that sizes a preview. Sizes are in points, and a scale is points per font unit.

namespace Quillary {

/// The size class for the whole space that the preview is offered.
PreviewSize previewSize(QSizeF size);

/// What the layout needs of a font. The defaults stand in for values that are absent or unusable.
struct FontMetrics {
    double unitsPerEm = 1000;
    double descender = -250;

    static FontMetrics of(const UFO& ufo);
};

/// How far the glyph moves the next one, in font units: its width, or 0 if that is not finite.
double advance(const UFO::Glyph& glyph);
double advance(const UFO::GlyphLine& line);

/// The largest scale at which the lines, with a margin, fit into `area`.
double fittedScale(const UFO::GlyphLines& lines, double unitsPerEm, QSizeF area);

/// The scale of the grid, at which an em takes as many points as the font's lib asks for, or 50.
double gridScale(const UFO& ufo, double unitsPerEm);

} // namespace Quillary
