#pragma once

#include <Tovarine/SegmentType.h>
#include <Tovarine/Support/Geometry.h>
#include <Tovarine/Support/Name.h>

#include <optional>
#include <string>
#include <string_view>

namespace Tovarine {

/// A text that may be absent, and that is valid only during the call it is passed to.
using OptionalText = std::optional<std::string_view>;

/// One point as a pen collects it.
struct Point {
    Position pt; ///< In font units.
    SegmentType type;
    bool smooth;
    std::optional<std::string> name = {};
    std::optional<std::string> identifier = {};
};

/// The consumer of an outline. Outlines travel through the library only as calls on a pen.
///
/// A contour is beginPath(), one addPoint() for each point, and endPath(). A closed contour is its
/// cyclic list of points, starting anywhere; an open one starts with its `move` point. A component
/// is one addComponent() outside any contour. Each operation may throw; whoever drives the pen then
/// stops and passes the failure on.
class PointPen {
public:
    virtual ~PointPen() = default;

    virtual void beginPath(OptionalText identifier) = 0;
    virtual void endPath() = 0;
    virtual void addPoint(Position pt, SegmentType segmentType, bool smooth, OptionalText name,
                          OptionalText identifier) = 0;

    /// Places the glyph `baseGlyphName`, mapped through `transformation`, in the outline.
    virtual void addComponent(const Name& baseGlyphName, const AffineTransform& transformation,
                              OptionalText identifier) = 0;
};

/// A pen that accepts any calls in any order and does nothing.
class NullPen : public PointPen {
public:
    void beginPath(OptionalText) override {}
    void endPath() override {}
    void addPoint(Position, SegmentType, bool, OptionalText, OptionalText) override {}
    void addComponent(const Name&, const AffineTransform&, OptionalText) override {}
};

} // namespace Tovarine
