/*
 * Turns an outline's pen calls into a Path. addPoint() gathers a contour's points and endPath()
 * converts them all at once, since a segment's shape depends on the on-curve point that ends it.
 * addComponent() reads the base glyph with a child pen and adds the child's path, transformed.
 * Child pens point to their parents, which reveals cycles, and count against shared totals in the
 * root pen.
 */
#include <Tovarine/Errors.h>
#include <Tovarine/QuartzPen.h>
#include <Tovarine/Support/Limits.h>

#include <algorithm>
#include <span>

namespace Tovarine {
namespace {

/// Enough for most glyphs to be drawn without the arrays growing.
constexpr std::size_t usualPointCount = 64;

/// A run of a contour's points, which may wrap round from its last point to its first.
class Run {
public:
    Run(std::span<const Point> contour, std::size_t start) : contour_(contour), start_(start) {}

    const Point& operator[](std::size_t offset) const {
        const std::size_t index = start_ + offset;
        // One subtraction is enough while the index stays below twice the size. In a contour of 4
        // points, a run from 3 gives point 3 and then 4 - 4 = point 0.
        return contour_[index < contour_.size() ? index : index - contour_.size()];
    }

private:
    std::span<const Point> contour_;
    std::size_t start_;
};

// Between two neighbouring control points, an on-curve point is implied halfway: controls at (0,
// 0) and (10, 0) make the first curve end at (5, 0). The count must be at least 1, or count - 1
// would wrap round.
void addQuadratics(Path& path, Run controls, std::size_t count, Position end) {
    for (std::size_t index = 0; index + 1 < count; ++index) {
        path.quadraticTo(controls[index].pt, midPoint(controls[index].pt, controls[index + 1].pt));
    }
    path.quadraticTo(controls[count - 1].pt, end);
}

void addSegment(Path& path, Run controls, std::size_t count, const Point& end) {
    if (count == 0) {
        // An open contour comes back to its `move` point at the end of addContour(). Moving there,
        // rather than drawing a line, leaves it open.
        end.type == SegmentType::move ? path.moveTo(end.pt) : path.lineTo(end.pt);
    } else if (end.type == SegmentType::move || end.type == SegmentType::line) {
        // Off-curve points at the end of an open contour also end up here, as their run leads back
        // to the `move` point.
        throw UFOError(UFOError::offCurveNotFollowedByCurve);
    } else if (end.type == SegmentType::qCurve || count == 1) {
        // A single control point makes a quadratic curve even if the end is not a `qCurve` point.
        addQuadratics(path, controls, count, end.pt);
    } else if (count == 2) {
        path.cubicTo(controls[0].pt, controls[1].pt, end.pt);
    }
}

void addOffCurveContour(Path& path, std::span<const Point> contour) {
    if (contour.size() == 1) {
        path.moveTo(contour.front().pt);
        return;
    }
    // With no on-curve point to start from, the contour starts halfway between its last and first
    // points. For the corners (0, 0), (10, 0), (10, 10) and (0, 10), that is (0, 5), where the
    // last curve ends too.
    const Position start = midPoint(contour.back().pt, contour.front().pt);
    path.moveTo(start);
    addQuadratics(path, Run(contour, 0), contour.size(), start);
}

void addContour(Path& path, std::span<const Point> contour) {
    const auto isOnCurve = [](const Point& point) { return point.type != SegmentType::offCurve; };
    const auto first = std::ranges::find_if(contour, isOnCurve);
    if (first == contour.end()) {
        addOffCurveContour(path, contour);
        return;
    }

    const auto start = static_cast<std::size_t>(first - contour.begin());
    const Run points(contour, start);
    path.moveTo(first->pt);
    std::size_t controlCount = 0;
    // The count goes up to the size itself, so that the last step returns to the starting point
    // and draws the closing segment. With 4 points and a start at 1, the order is 2, 3, 0, 1.
    for (std::size_t index = 1; index <= contour.size(); ++index) {
        if (isOnCurve(points[index])) {
            // The run begins at the first control point since the previous on-curve point.
            addSegment(path, Run(contour, start + index - controlCount), controlCount,
                       points[index]);
            controlCount = 0;
        } else {
            ++controlCount;
        }
    }
}

} // namespace

QuartzPen::QuartzPen(const GlyphSet& glyphSet) : glyphSet_(glyphSet) {
    path_.reserve(usualPointCount);
    points_.reserve(usualPointCount);
}

QuartzPen::QuartzPen(QuartzPen& parent, const Name& baseGlyphName) : QuartzPen(parent.glyphSet_) {
    parent_ = &parent;
    // The parent and the name are held by pointer, so a child pen must not outlive the
    // addComponent() call that makes it.
    baseGlyphName_ = &baseGlyphName;
    depth_ = parent.depth_ + 1;
    root_ = parent.root_;
}

// Lists the base glyphs from the outermost component down to this pen's own; the root pen gives an
// empty list.
std::vector<Name> QuartzPen::componentChain() const {
    if (!parent_) {
        return {};
    }
    std::vector<Name> chain = parent_->componentChain();
    chain.push_back(*baseGlyphName_);
    return chain;
}

bool QuartzPen::isResolving(const Name& glyphName) const {
    // The root pen has no name to compare, so the search ends there.
    return parent_ && (*baseGlyphName_ == glyphName || parent_->isResolving(glyphName));
}

void QuartzPen::beginPath(OptionalText) {}

void QuartzPen::endPath() {
    std::vector<Point>& contour = points();
    // addContour() needs at least one point, as it takes the front of the list.
    if (contour.empty()) {
        return;
    }
    try {
        addContour(path_, contour);
    } catch (...) {
        // The points go on failure too, so that they cannot run into the next contour.
        contour.clear();
        throw;
    }
    contour.clear();
}

void QuartzPen::addPoint(Position pt, SegmentType segmentType, bool smooth, OptionalText name,
                         OptionalText identifier) {
    // Only points drawn through child pens count, added up over all components at any depth.
    if (parent_ && ++root_->spentPoints_ > Limits::componentPoints) {
        throw ComponentLimitError("a glyph's components bring in too many points");
    }
    Point& point = points().emplace_back(pt, segmentType, smooth);
    // Point holds strings of its own, since the views passed in end with this call.
    point.name = name;
    point.identifier = identifier;
}

void QuartzPen::addComponent(const Name& baseGlyphName, const AffineTransform& transformation,
                             OptionalText) {
    // A component that would lead back into itself is left out, and the rest of the glyph is still
    // drawn.
    if (isResolving(baseGlyphName)) {
        return;
    }
    if (depth_ == Limits::componentDepth) {
        throw ComponentLimitError("a glyph's components are nested too deeply");
    }
    if (++root_->spentComponents_ > Limits::components) {
        throw ComponentLimitError("a glyph has too many components");
    }
    QuartzPen pen(*this, baseGlyphName);
    glyphSet_.readGlyph(baseGlyphName, pen);
    // Each level applies its own transformation on the way back, so nested ones combine. A failed
    // read never gets here, so no part of that component enters the path.
    path_.addPath(pen.path_, transformation);
}

} // namespace Tovarine
