/*
 * Shows the font's name and a layer picker, and keeps both in step with the model. One observer
 * covers the font's fields and another the selection, so choosing a layer does not refill the
 * picker. The user's choice goes into the shared selection, and showSelection() reads it back from
 * there.
 */
#include <Shared/PreviewHeader.h>
#include <Shared/PreviewLimits.h>

#include <QCoreApplication>
#include <QHBoxLayout>

#include <algorithm>
#include <span>

namespace Quillary {
namespace {

constexpr int inset = 14;
constexpr int spacing = 12;
constexpr int pickerWidth = 150;

// These are the first layers of the UFO in their own order, so a picker index is also an index
// into ufo.layers.
std::span<const UFO::Layer> pickableLayers(const UFO& ufo) {
    const std::vector<UFO::Layer>& layers = ufo.layers.get();
    return {layers.data(), std::min(layers.size(), PreviewLimits::layers)};
}

} // namespace

PreviewHeader::PreviewHeader(const UFO& ufo, Selection& selectedLayer, QWidget* parent)
    : QWidget(parent), ufo_(ufo), selectedLayer_(selectedLayer) {
    auto* const row = new QHBoxLayout(this);
    row->setContentsMargins(inset, inset, inset, inset);
    row->setSpacing(spacing);
    row->addWidget(&nameLabel_, 1);
    row->addWidget(&layerPicker_);

    layerPicker_.setFixedWidth(pickerWidth);
    layerPicker_.setAccessibleName(QCoreApplication::translate("QuillaryView", "Layer"));
    // A click leaves the keyboard with the grid, so the arrow keys go on scrolling.
    layerPicker_.setFocusPolicy(Qt::TabFocus);
    // QComboBox emits activated only for a user's choice, so the index set by showSelection() does
    // not come back as a new selection.
    connect(&layerPicker_, &QComboBox::activated, this, [this](int index) {
        selectedLayer_.set(ufo_.layers.get().at(static_cast<std::size_t>(index)));
    });
    showFont();
}

void PreviewHeader::showFont() {
    // Fields are read inside the tracked function so that a change to them calls showFont() again.
    fontObserver_.track([this] {
        const bool hasPicker = ufo_.version.get() == Tovarine::UFOFormatVersion::version3;
        nameLabel_.setName(ufo_.name.get());
        // Unless it is absolute, "left" means right for a name that reads from right to left.
        nameLabel_.setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute |
                                (hasPicker ? Qt::AlignLeft : Qt::AlignHCenter));
        layerPicker_.setVisible(hasPicker);
        layerPicker_.clear();
        for (const UFO::Layer& layer : pickableLayers(ufo_)) {
            layerPicker_.addName(layer.id());
        }
    });
    // Refilling the picker disturbs its current index, so the selection has to be applied
    // afterwards.
    showSelection();
}

void PreviewHeader::showSelection() {
    selectionObserver_.track([this] {
        const std::span<const UFO::Layer> layers = pickableLayers(ufo_);
        const auto selected = std::find(layers.begin(), layers.end(), selectedLayer_.get());
        // An index of -1 leaves the picker blank, as when nothing is selected yet or the layer
        // lies beyond the limit.
        layerPicker_.setCurrentIndex(
            selected == layers.end() ? -1 : static_cast<int>(selected - layers.begin()));
    });
}

} // namespace Quillary
