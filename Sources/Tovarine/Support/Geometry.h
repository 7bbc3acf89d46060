#pragma once

namespace Tovarine {

/// A place in the plane.
struct Position {
    double x = 0;
    double y = 0;

    bool operator==(const Position&) const = default;
};

constexpr Position midPoint(Position a, Position b) {
    return {a.x + (b.x - a.x) * 0.5, a.y + (b.y - a.y) * 0.5};
}

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty). The default is the identity.
struct AffineTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Position apply(Position p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    bool operator==(const AffineTransform&) const = default;
};

} // namespace Tovarine
