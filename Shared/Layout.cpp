/*
 * Turns font values and view sizes into the size class, metrics and scales that the drawings use.
 * Values from the font pass through finiteOr() or positiveOr() first, so missing, infinite or NaN
 * numbers do not reach the arithmetic.
 */
#include <Shared/Layout.h>

#include <algorithm>
#include <cmath>

namespace Quillary {
namespace {

/// The margins around fitted lines, in font units.
constexpr double paddingX = 5;
constexpr double paddingY = 30;

constexpr double defaultPointsPerEm = 50;

double finiteOr(std::optional<double> value, double fallback) {
    return value && std::isfinite(*value) ? *value : fallback;
}

// Zero and negative values also give the fallback, which matters for an em that is later a
// divisor.
double positiveOr(std::optional<double> value, double fallback) {
    return finiteOr(value, 0) > 0 ? *value : fallback;
}

} // namespace

PreviewSize previewSize(QSizeF size) {
    const double width = size.width();
    const double height = size.height();
    // One short side is enough: 800 by 150 is small, while 500 by 400 is medium and 800 by 400 is
    // large.
    if ((0 <= width && width <= 300) || (0 <= height && height <= 200)) {
        return PreviewSize::small;
    }
    return width <= 700 && height >= 200 ? PreviewSize::medium : PreviewSize::large;
}

FontMetrics FontMetrics::of(const UFO& ufo) {
    FontMetrics metrics;
    if (const std::optional<Tovarine::FontInfo>& info = ufo.info.get()) {
        metrics.unitsPerEm = positiveOr(info->unitsPerEm, metrics.unitsPerEm);
        metrics.descender = finiteOr(info->descender, metrics.descender);
    }
    return metrics;
}

double advance(const UFO::Glyph& glyph) {
    return finiteOr(glyph.width, 0);
}

double advance(const UFO::GlyphLine& line) {
    double sum = 0;
    for (const UFO::Glyph& glyph : line) {
        sum += advance(glyph);
    }
    return sum;
}

double fittedScale(const UFO::GlyphLines& lines, double unitsPerEm, QSizeF area) {
    double widest = 0;
    for (const UFO::GlyphLine& line : lines) {
        widest = std::max(widest, advance(line));
    }
    const double tall = static_cast<double>(lines.size()) * unitsPerEm;
    // The margins keep both divisors above zero even without lines. Two lines of em 1000, the
    // widest 1190, in an area of 300 by 206 give min(300 / 1200, 206 / 2060) = 0.1.
    return std::min(area.width() / (widest + 2 * paddingX), area.height() / (tall + 2 * paddingY));
}

double gridScale(const UFO& ufo, double unitsPerEm) {
    const Tovarine::PropertyList* const size = ufo.libValue("corvantide.preview.size");
    // The default of 50 points with an em of 1000 gives 0.05.
    return positiveOr(size ? size->number() : std::nullopt, defaultPointsPerEm) / unitsPerEm;
}

} // namespace Quillary
