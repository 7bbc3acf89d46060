#pragma once

#include <Shared/UFO.h>

#include <vector>

namespace Quillary {

/// What small and medium previews show unless the font's lib says otherwise. As in the lib's lists,
/// an empty name starts a new line.
const std::vector<Name>& smallGlyphs();
const std::vector<Name>& mediumGlyphs();

/// The names that a preview of that size shows of a layer, line by line. Names that the layer lacks
/// are left out, which can leave a line empty; if it lacks them all, its first glyphs stand in.
std::vector<std::vector<Name>> selectGlyphNames(const UFO& ufo, PreviewSize size,
                                                const Tovarine::GlyphMap& contents);

} // namespace Quillary
