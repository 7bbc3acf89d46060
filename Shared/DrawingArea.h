#pragma once

#include <Platform/Observation.h>
#include <Shared/GlyphPreview.h>
#include <Shared/GlyphPreviewGrid.h>

#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <variant>

namespace Quillary {

using Drawing = std::variant<GlyphPreview, GlyphPreviewGrid>;

/// The widget that shows a drawing, and scrolls it if it is a grid.
///
/// Building a drawing reads a whole layer, so changes only mark it stale, and the next paint builds
/// it once. The scroll position belongs to the area and outlasts the drawings.
class DrawingArea : public QWidget {
public:
    /// Makes the drawing for an area of that size. A change to an observed field that it read, or
    /// to the size, makes the drawing stale.
    using Builder = std::function<Drawing(QSizeF size)>;

    explicit DrawingArea(Builder builder, QWidget* parent = nullptr);

    /// Marks the drawing stale.
    void invalidate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void build();
    void layOut(GlyphPreviewGrid& grid);
    void scrollBy(QEvent& event);

    Builder builder_;
    Platform::Observer observer_{[this] { invalidate(); }};
    std::optional<Drawing> drawing_; ///< Absent while stale.
    QScrollBar scrollBar_{Qt::Vertical, this};
};

} // namespace Quillary
