#pragma once

#include <Shared/NameWidgets.h>
#include <Shared/UFO.h>

#include <QWidget>

namespace Quillary {

/// The font's name and, for a format 3 source, the layer picker.
class PreviewHeader : public QWidget {
public:
    using Selection = Platform::Observed<std::optional<UFO::Layer>>;

    /// Follows `ufo`, and both follows and sets `selectedLayer`. They must outlive the header.
    PreviewHeader(const UFO& ufo, Selection& selectedLayer, QWidget* parent);

private:
    void showFont();
    void showSelection();

    const UFO& ufo_;
    Selection& selectedLayer_;
    NameLabel nameLabel_{this};
    NamePicker layerPicker_{this};
    Platform::Observer fontObserver_{[this] { showFont(); }};
    Platform::Observer selectionObserver_{[this] { showSelection(); }};
};

} // namespace Quillary
