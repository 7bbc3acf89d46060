#pragma once

#include <Shared/PreviewLimits.h>
#include <Shared/TimeAllowance.h>
#include <Tovarine/Support/Path.h>

#include <QPainter>

namespace Quillary {

/// One frame of a drawing, on which glyph outlines are filled: antialiased, by non-zero winding.
/// Its coordinates are points, from the top left corner.
class Canvas {
public:
    Canvas(QPaintDevice& device, QSizeF size, const QColor& ink);

    const QRectF& bounds() const { return bounds_; }

    /// Fills an outline, given in font units, with its origin at `origin` and its y axis upwards.
    /// Nothing is drawn outside `clip`. Any values are safe; see visibleOutline() for what is
    /// skipped.
    void fill(const Tovarine::Path& path, QPointF origin, double scale, const QRectF& clip);

private:
    QPainter painter_;
    QRectF bounds_;
    QBrush ink_;
    TimeAllowance time_{PreviewLimits::paintingTime};
};

} // namespace Quillary
