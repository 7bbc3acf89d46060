#include <Shared/GlyphOutliner.h>
#include <Tovarine/QuartzPen.h>

namespace Quillary {

UFO::Glyph GlyphOutliner::outline(Name glyphName) {
    if (pointsKept_ >= PreviewLimits::points || time_.spent()) {
        return {std::move(glyphName)};
    }

    glyphBytes_ = 0;
    Tovarine::QuartzPen pen(*this);
    Tovarine::Glyph record;
    try {
        readGlyph(glyphName, record, pen);
    } catch (const Tovarine::Error&) {
        // What was read before the failure is still worth seeing.
    }
    pointsKept_ += pen.path().points().size();

    // Copying the path drops the spare room that the pen grew it with.
    return {std::move(glyphName), record.width.value_or(0),
            std::make_shared<const Tovarine::Path>(pen.path())};
}

Tovarine::Bytes GlyphOutliner::glif(const Name& glyphName) const {
    Tovarine::Bytes data = GlyphSet::glif(glyphName);
    glyphBytes_ += data.size();
    if (glyphBytes_ > PreviewLimits::glyphBytes || time_.spent()) {
        throw Tovarine::Error("the glyph is too costly to preview");
    }
    return data;
}

} // namespace Quillary
