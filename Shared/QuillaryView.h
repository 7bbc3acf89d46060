#pragma once

#include <Shared/DrawingArea.h>
#include <Shared/PreviewHeader.h>
#include <Shared/UFO.h>

#include <QWidget>

namespace Quillary {

/// The root of a preview: a header, unless the preview is small, above the drawing area. It takes
/// any size that it is offered.
class QuillaryView : public QWidget {
public:
    explicit QuillaryView(std::shared_ptr<const UFO> ufo);

    const std::shared_ptr<const UFO>& ufo() const { return ufo_; }

    /// Absent until the view first appears, when it becomes the model's default layer.
    PreviewHeader::Selection selectedLayer;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void arrange();
    Drawing visualRepresentation(PreviewSize sizeClass, QSizeF size) const;

    std::shared_ptr<const UFO> ufo_;
    bool hasAppeared_ = false;
    DrawingArea drawingArea_;
    std::optional<PreviewHeader> header_; ///< Made when first needed: text is slow to set up.
};

} // namespace Quillary
