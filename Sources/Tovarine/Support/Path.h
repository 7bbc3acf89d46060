#pragma once

#include <Tovarine/Support/Geometry.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Tovarine {

/// A two-dimensional path, held as two flat arrays: its verbs, and the points that they consume.
///
/// Elements are kept exactly as they were added. No subpath is closed explicitly; whoever fills the
/// path treats every subpath as closed, under the non-zero winding rule.
class Path {
public:
    enum class Verb : std::uint8_t { move, line, quadratic, cubic };

    void moveTo(Position end) { add(Verb::move, end); }
    void lineTo(Position end) { add(Verb::line, end); }
    void quadraticTo(Position control, Position end) { add(Verb::quadratic, control, end); }
    void cubicTo(Position control1, Position control2, Position end) {
        add(Verb::cubic, control1, control2, end);
    }

    /// Appends the elements of another path, with every point mapped through `transform`.
    void addPath(const Path& other, const AffineTransform& transform);

    /// Makes room for that many points, and their verbs, in all.
    void reserve(std::size_t pointCount);

    bool empty() const { return verbs_.empty(); }
    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<Position>& points() const { return points_; }

    /// Calls `visit(verb, points)` for each element in order, with its control points, if it has
    /// any, and then its end point.
    template <typename Visitor>
    void forEachElement(Visitor visit) const {
        std::span<const Position> rest = points_;
        for (const Verb verb : verbs_) {
            visit(verb, rest.first(pointCount(verb)));
            rest = rest.subspan(pointCount(verb));
        }
    }

    /// Paths are equal when they have the same elements with the same points.
    bool operator==(const Path&) const = default;

private:
    static constexpr std::size_t pointCount(Verb verb) {
        return verb == Verb::move ? 1 : static_cast<std::size_t>(verb);
    }

    template <typename... Positions>
    void add(Verb verb, Positions... points) {
        (points_.push_back(points), ...);
        verbs_.push_back(verb);
    }

    std::vector<Verb> verbs_;
    std::vector<Position> points_;
};

} // namespace Tovarine

template <>
struct std::hash<Tovarine::Path> {
    std::size_t operator()(const Tovarine::Path& path) const noexcept;
};
