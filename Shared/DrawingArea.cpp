#include <Shared/DrawingArea.h>

#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillary {
namespace {

/// One press of an arrow key, in points; a notch of the wheel is usually three.
constexpr int scrollStep = 24;

/// Leaves Qt room to add a page to it.
constexpr double longestScroll = std::numeric_limits<int>::max() / 2.0;

} // namespace

DrawingArea::DrawingArea(Builder builder, QWidget* parent)
    : QWidget(parent), builder_(std::move(builder)) {
    setFocusPolicy(Qt::StrongFocus);
    scrollBar_.hide();
    scrollBar_.setSingleStep(scrollStep);
    connect(&scrollBar_, &QScrollBar::valueChanged, this, [this] { update(); });
}

void DrawingArea::invalidate() {
    drawing_.reset();
    update();
}

void DrawingArea::paintEvent(QPaintEvent*) {
    if (!drawing_) {
        build();
    }
    Canvas canvas(*this, size(), palette().color(QPalette::Text));
    if (const auto* const grid = std::get_if<GlyphPreviewGrid>(&*drawing_)) {
        grid->paint(canvas, scrollBar_.value());
    } else {
        std::get<GlyphPreview>(*drawing_).paint(canvas);
    }
}

void DrawingArea::resizeEvent(QResizeEvent*) {
    const int barWidth = scrollBar_.sizeHint().width();
    scrollBar_.setGeometry(width() - barWidth, 0, barWidth, height());
    scrollBar_.setPageStep(height());
    invalidate();
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
    scrollBy(*event);
}

void DrawingArea::wheelEvent(QWheelEvent* event) {
    scrollBy(*event);
}

void DrawingArea::build() {
    observer_.track([this] { drawing_ = builder_(size()); });
    auto* const grid = std::get_if<GlyphPreviewGrid>(&*drawing_);
    if (grid) {
        layOut(*grid);
    }
    scrollBar_.setVisible(grid && scrollBar_.maximum() > 0);
}

void DrawingArea::layOut(GlyphPreviewGrid& grid) {
    grid.layOut(width());
    if (grid.rows().height() > height()) {
        grid.layOut(width() - scrollBar_.width());
    }
    const double overflow = std::ceil(grid.rows().height() - height());
    scrollBar_.setMaximum(static_cast<int>(std::clamp(overflow, 0.0, longestScroll)));
}

void DrawingArea::scrollBy(QEvent& event) {
    // Called directly: a sent event that the bar ignored would come back here, to its parent.
    if (scrollBar_.isVisible()) {
        scrollBar_.event(&event);
    } else {
        event.ignore();
    }
}

} // namespace Quillary
