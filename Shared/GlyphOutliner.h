#pragma once

#include <Shared/PreviewLimits.h>
#include <Shared/TimeAllowance.h>
#include <Shared/UFO.h>

namespace Quillary {

/// A layer opened for one request for glyph lines. It is a glyph set so that it sees, and can hold
/// to the PreviewLimits, every file that is read, those of components included.
class GlyphOutliner : private Tovarine::GlyphSet {
public:
    explicit GlyphOutliner(GlyphSet layer) : GlyphSet(std::move(layer)) {}

    using GlyphSet::contents;

    /// As much of the glyph as can be read.
    UFO::Glyph outline(Name glyphName);

private:
    Tovarine::Bytes glif(const Name& glyphName) const override;

    TimeAllowance time_{PreviewLimits::readingTime};
    std::size_t pointsKept_ = 0;
    mutable std::size_t glyphBytes_ = 0;
};

} // namespace Quillary
