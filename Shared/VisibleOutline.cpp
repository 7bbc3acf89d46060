#include <Shared/PreviewLimits.h>
#include <Shared/VisibleOutline.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillary {
namespace {

using Tovarine::Path;
using Tovarine::Position;

/// Outlines that stay within this distance of the visible area are passed to Qt uncut. Qt's
/// rasteriser stops at ±32,767 pixels, and its own way of cutting a path can take minutes.
constexpr double margin = 512;

struct Box {
    Position min{HUGE_VAL, HUGE_VAL};
    Position max{-HUGE_VAL, -HUGE_VAL};

    static Box around(const QRectF& rect, double outset) {
        return {{rect.left() - outset, rect.top() - outset},
                {rect.right() + outset, rect.bottom() + outset}};
    }

    void include(Position point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }

    bool contains(const Box& other) const {
        return min.x <= other.min.x && other.max.x <= max.x && min.y <= other.min.y &&
               other.max.y <= max.y;
    }

    bool meets(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }

    Position nearest(Position point) const {
        return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y)};
    }
};

/// A line, a quadratic or a cubic curve: two, three or four points.
struct Segment {
    std::array<Position, 4> points;
    std::size_t degree;

    Position end() const { return points[degree]; }

    Box hull() const {
        Box box;
        for (std::size_t index = 0; index <= degree; ++index) {
            box.include(points[index]);
        }
        return box;
    }

    /// De Casteljau's construction.
    std::array<Segment, 2> halves() const {
        Segment first = *this;
        Segment second = *this;
        for (std::size_t level = 1; level <= degree; ++level) {
            for (std::size_t index = 0; index + level <= degree; ++index) {
                second.points[index] = midPoint(second.points[index], second.points[index + 1]);
            }
            first.points[level] = second.points[0];
        }
        return {first, second};
    }
};

/// Builds a QPainterPath that lies within the margin. A segment that strays is halved until each
/// piece is inside the margin or clear of the visible area; a piece that is clear becomes a line
/// on the same side of that area, which changes no winding number in it.
class Builder {
public:
    Builder(const QRectF& visible, const Box& outline)
        : visible_(Box::around(visible, 1)), kept_(Box::around(visible, margin)),
          width_(kept_.nearest(outline.max).x - kept_.nearest(outline.min).x + 1),
          height_(kept_.nearest(outline.max).y - kept_.nearest(outline.min).y + 1) {
        path_.setFillRule(Qt::WindingFill);
    }

    void moveTo(Position point) {
        close();
        start_ = current_ = point;
        const Position near = kept_.nearest(point);
        path_.moveTo(near.x, near.y);
    }

    /// Adds a segment from the current point; its own first point is ignored.
    void add(Segment segment) {
        segment.points[0] = current_;
        current_ = segment.end();
        cutAndAppend(segment);
    }

    std::optional<QPainterPath> finish() {
        close();
        return tooCostly() ? std::nullopt : std::optional(std::move(path_));
    }

private:
    // Left to Qt, the closing line would join the ends as moved, and so take another course.
    void close() {
        if (current_ != start_) {
            add({{current_, start_}, 1});
        }
    }

    void cutAndAppend(const Segment& segment) {
        if (tooCostly()) {
            return;
        }
        const Box hull = segment.hull();
        if (kept_.contains(hull)) {
            append(segment);
        } else if (!visible_.meets(hull)) {
            append({{kept_.nearest(segment.points[0]), kept_.nearest(segment.end())}, 1});
        } else {
            for (const Segment& half : segment.halves()) {
                cutAndAppend(half);
            }
        }
    }

    void append(const Segment& segment) {
        const auto& p = segment.points;
        if (segment.degree == 1) {
            path_.lineTo(p[1].x, p[1].y);
        } else if (segment.degree == 2) {
            path_.quadTo(p[1].x, p[1].y, p[2].x, p[2].y);
        } else {
            path_.cubicTo(p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        }
        for (std::size_t index = 0; index < segment.degree; ++index) {
            length_ +=
                std::abs(p[index + 1].x - p[index].x) + std::abs(p[index + 1].y - p[index].y);
            ++pointCount_;
        }
    }

    // For each pixel that an edge crosses, Qt's rasteriser searches those crossed in the same row.
    // It holds a few hundred at a time, and walks the whole outline again for each such band.
    bool tooCostly() const {
        const double crossedPerRow = std::min(width_, length_ / height_);
        const double bands = 1 + height_ * std::min(1.0, crossedPerRow / 128);
        return length_ * (4 + crossedPerRow / 2) + 4 * pointCount_ * bands >
               PreviewLimits::fillingSteps;
    }

    Box visible_;
    Box kept_;
    double width_;
    double height_;

    QPainterPath path_;
    Position start_;
    Position current_;
    double length_ = 0;
    double pointCount_ = 0;
};

} // namespace

std::optional<QPainterPath>
visibleOutline(const Path& path, const Tovarine::AffineTransform& toView, const QRectF& visible) {
    Box bounds;
    for (const Position& point : path.points()) {
        const Position mapped = toView.apply(point);
        const bool inReach = std::abs(mapped.x) + std::abs(mapped.y) <= PreviewLimits::reach;
        if (!inReach) {
            return std::nullopt;
        }
        bounds.include(mapped);
    }
    if (!bounds.meets(Box::around(visible, 0))) {
        return std::nullopt;
    }

    Builder builder(visible, bounds);
    path.forEachElement([&](Path::Verb verb, std::span<const Position> points) {
        Segment segment{{}, points.size()};
        std::ranges::transform(points, segment.points.begin() + 1,
                               [&](Position point) { return toView.apply(point); });
        verb == Path::Verb::move ? builder.moveTo(segment.end()) : builder.add(segment);
    });
    return builder.finish();
}

} // namespace Quillary
