#pragma once

#include <Tovarine/GlyphSet.h>
#include <Tovarine/PointPen.h>
#include <Tovarine/Support/Path.h>

#include <vector>

namespace Tovarine {

/// The pen that turns an outline, components included, into a Path in font units.
///
/// The path only grows: a second glyph is drawn on top of the first, and out of the same budget.
class QuartzPen : public PointPen {
public:
    /// Components are read from `glyphSet`, which must outlive the pen.
    explicit QuartzPen(const GlyphSet& glyphSet);
    explicit QuartzPen(const GlyphSet&&) = delete;
    QuartzPen(const QuartzPen&) = delete;
    QuartzPen& operator=(const QuartzPen&) = delete;

    /// Every contour finished, and every component resolved, so far.
    const Path& path() const { return path_; }

    /// The points given since the last endPath().
    virtual const std::vector<Point>& points() const { return points_; }
    virtual std::vector<Point>& points() { return points_; }

    const GlyphSet& glyphSet() const { return glyphSet_; }

    /// The base glyphs being resolved on the way to this pen, outermost first. Empty for a pen that
    /// a caller makes.
    std::vector<Name> componentChain() const;

    /// Does nothing: points given outside a contour join the next one.
    void beginPath(OptionalText identifier) override;

    /// Adds points() to the path as one subpath, from its first on-curve point round to that point
    /// again, and empties them. Two or more points that are all off-curve make a closed quadratic
    /// curve. A `curve` after more than two control points adds nothing.
    ///
    /// Throws UFOError (offCurveNotFollowedByCurve) at a `move` or `line` that follows a control
    /// point; the path keeps what came before it.
    void endPath() override;

    void addPoint(Position pt, SegmentType segmentType, bool smooth, OptionalText name,
                  OptionalText identifier) override;

    /// Reads the base glyph afresh and adds its path. A glyph that is already being resolved adds
    /// nothing, which ends a cycle.
    ///
    /// Fails as GlyphSet::readGlyph() does, and with ComponentLimitError once the pen's components,
    /// at all levels together, exceed Limits::componentDepth, Limits::components or
    /// Limits::componentPoints. Nothing of a failed component is added.
    void addComponent(const Name& baseGlyphName, const AffineTransform& transformation,
                      OptionalText identifier) override;

private:
    /// Makes the pen that draws a component of `parent`.
    QuartzPen(QuartzPen& parent, const Name& baseGlyphName);

    bool isResolving(const Name& glyphName) const;

    const GlyphSet& glyphSet_;
    Path path_;
    std::vector<Point> points_;

    const QuartzPen* parent_ = nullptr;
    const Name* baseGlyphName_ = nullptr;
    std::size_t depth_ = 0;

    /// The pen that the caller made, which counts what all the pens below it spend.
    QuartzPen* root_ = this;
    std::size_t spentComponents_ = 0;
    std::size_t spentPoints_ = 0;
};

} // namespace Tovarine
