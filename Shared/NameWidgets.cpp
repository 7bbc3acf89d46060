/*
 * Prepares names for display: displayText() shortens a name and flattens it to one line, and the
 * widgets then elide it to the width they have. The full display text is kept apart from the
 * elided one, so a widget that grows can show more again.
 */
#include <Shared/NameWidgets.h>
#include <Shared/PreviewLimits.h>
#include <Tovarine/Support/Unicode.h>

#include <QStylePainter>

namespace Quillary {
namespace {

QString displayText(const Tovarine::Name& name, std::size_t maxBytes) {
    // Shortening comes first, so the loop and the later text measuring work on a bounded length.
    QString text = QString::fromStdString(Tovarine::abbreviated(name.spelling(), maxBytes));
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator) {
            character = u' ';
        }
    }
    return text;
}

} // namespace

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) {
    // Otherwise QLabel would guess the format, and a name containing tags could be rendered as
    // rich text.
    setTextFormat(Qt::PlainText);
    // The text's width must not drive the layout, since the text is itself cut to the width given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void NameLabel::setName(const Tovarine::Name& name) {
    name_ = displayText(name, PreviewLimits::fontNameBytes);
    elide();
}

void NameLabel::resizeEvent(QResizeEvent*) {
    elide();
}

void NameLabel::elide() {
    setText(fontMetrics().elidedText(name_, Qt::ElideRight, contentsRect().width()));
}

NamePicker::NamePicker(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
}

void NamePicker::addName(const Tovarine::Name& name) {
    addItem(displayText(name, PreviewLimits::layerNameBytes));
}

void NamePicker::paintEvent(QPaintEvent*) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Only the painted copy is elided; the item keeps its text for the open list.
    option.currentText = fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace Quillary
