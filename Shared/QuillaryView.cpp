/*
 * Arranges the header above the drawing area and builds the drawing for the selected layer. The
 * size class follows from the whole view, header included, while the scale of fitted lines uses
 * only the drawing area.
 */
#include <Shared/Layout.h>
#include <Shared/QuillaryView.h>

#include <QEvent>

namespace Quillary {

QuillaryView::QuillaryView(std::shared_ptr<const UFO> ufo)
    : ufo_(std::move(ufo)),
      drawingArea_([this](QSizeF area) { return visualRepresentation(previewSize(size()), area); },
                   this) {
    // Focus given to the view goes to the area, which handles the scrolling keys.
    setFocusProxy(&drawingArea_);
}

bool QuillaryView::event(QEvent* event) {
    // The view has no QLayout, so it must itself react when the header's size hint changes.
    if (event->type() == QEvent::LayoutRequest) {
        arrange();
    }
    return QWidget::event(event);
}

void QuillaryView::resizeEvent(QResizeEvent*) {
    arrange();
    // When the header comes or goes, the size class can change while the area keeps its size.
    drawingArea_.invalidate();
}

void QuillaryView::showEvent(QShowEvent*) {
    // Only the first showing picks the default layer; hiding and showing again keeps the user's
    // choice.
    if (!std::exchange(hasAppeared_, true)) {
        selectedLayer.set(ufo_->defaultLayer.get());
    }
}

void QuillaryView::arrange() {
    const bool showsHeader = previewSize(size()) != PreviewSize::small;
    // The header is made when first needed, then hidden rather than destroyed.
    if (showsHeader && !header_) {
        header_.emplace(*ufo_, selectedLayer, this);
    }
    const int top = showsHeader ? header_->sizeHint().height() : 0;
    if (header_) {
        header_->setGeometry(0, 0, width(), top);
        header_->setVisible(showsHeader);
    }
    drawingArea_.setGeometry(0, top, width(), height() - top);
}

Drawing QuillaryView::visualRepresentation(PreviewSize sizeClass, QSizeF size) const {
    const std::optional<UFO::Layer>& layer = selectedLayer.get();
    UFO::GlyphLines lines =
        ufo_->glyphs(sizeClass, layer ? std::optional(layer->name) : std::nullopt);
    const auto [unitsPerEm, descender] = FontMetrics::of(*ufo_);

    if (sizeClass == PreviewSize::large) {
        return GlyphPreviewGrid(std::move(lines), gridScale(*ufo_, unitsPerEm), unitsPerEm);
    }
    // The scale has to be computed before the lines are moved into the drawing.
    const double scale = fittedScale(lines, unitsPerEm, size);
    return GlyphPreview{std::move(lines), scale, unitsPerEm, descender};
}

} // namespace Quillary
