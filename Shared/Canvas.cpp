/*
 * Fills glyph outlines on a paint device until the frame's painting time is spent; later fills
 * then do nothing.
 */
#include <Shared/Canvas.h>
#include <Shared/VisibleOutline.h>

namespace Quillary {

Canvas::Canvas(QPaintDevice& device, QSizeF size, const QColor& ink)
    : painter_(&device), bounds_({}, size), ink_(ink) {
    painter_.setRenderHint(QPainter::Antialiasing);
}

void Canvas::fill(const Tovarine::Path& path, QPointF origin, double scale, const QRectF& clip) {
    const QRectF visible = bounds_.intersected(clip);
    if (!visible.isValid() || time_.spent()) {
        return;
    }
    // The negative y scale turns the font's upward axis downward: at scale 0.05 and origin y 100,
    // a font y of 700 lands at 65.
    const std::optional<QPainterPath> outline =
        visibleOutline(path, {scale, 0, 0, -scale, origin.x(), origin.y()}, visible);
    if (!outline) {
        return;
    }

    // Control points enclose their curves, so an outline that passes this test needs no clip.
    if (visible.contains(outline->controlPointRect())) {
        painter_.fillPath(*outline, ink_);
    } else {
        painter_.save();
        painter_.setClipRect(visible.toAlignedRect(), Qt::IntersectClip);
        painter_.fillPath(*outline, ink_);
        painter_.restore();
    }
}

} // namespace Quillary
