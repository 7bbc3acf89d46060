/*
 * Appends transformed copies of paths, reserves room and hashes a path from its points.
 */
#include <Tovarine/Support/Hash.h>
#include <Tovarine/Support/Path.h>

namespace Tovarine {

void Path::addPath(const Path& other, const AffineTransform& transform) {
    // Counted first and copied by index, so that `other` may be this path.
    const std::size_t addedVerbs = other.verbs_.size();
    const std::size_t addedPoints = other.points_.size();
    for (std::size_t index = 0; index < addedPoints; ++index) {
        points_.push_back(transform.apply(other.points_[index]));
    }
    for (std::size_t index = 0; index < addedVerbs; ++index) {
        verbs_.push_back(other.verbs_[index]);
    }
}

void Path::reserve(std::size_t pointCount) {
    // Each verb consumes at least one point, so there are never more verbs than points.
    verbs_.reserve(pointCount);
    points_.reserve(pointCount);
}

} // namespace Tovarine

std::size_t std::hash<Tovarine::Path>::operator()(const Tovarine::Path& path) const noexcept {
    // Verbs enter the hash by their number alone. Paths that differ just in the kinds of their
    // verbs collide, and equality tells them apart.
    std::size_t result = path.verbs().size();
    for (const Tovarine::Position& point : path.points()) {
        result = Tovarine::hashOf(result, point.x, point.y);
    }
    return result;
}
