#pragma once

#include <Helpers/Source.h>
#include <Tovarine/PointPen.h>

/// A source of any number of glyphs, in files such as an editor writes. Each has 40 points, lines
/// and curves, and a code point; every tenth also has a component.
class GeneratedSource : public Source {
public:
    explicit GeneratedSource(int glyphCount);
};

std::string generatedName(int glyph);

/// Draws the contours of one of those glyphs.
void drawGenerated(int glyph, Tovarine::PointPen& pen);
