#pragma once

#include <Tovarine/Support/Path.h>

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace Quillary {

/// The path, mapped through `toView`, in a form that Qt can safely fill: it fills `visible` exactly
/// as the whole would, but reaches only a little way beyond it.
///
/// Absent when there is nothing to fill: the outline misses `visible`, has a coordinate that is not
/// finite, or exceeds PreviewLimits::reach or PreviewLimits::fillingSteps.
std::optional<QPainterPath> visibleOutline(const Tovarine::Path& path,
                                           const Tovarine::AffineTransform& toView,
                                           const QRectF& visible);

} // namespace Quillary
