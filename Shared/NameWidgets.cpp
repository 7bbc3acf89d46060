#include <Shared/NameWidgets.h>
#include <Shared/PreviewLimits.h>

#include <QStylePainter>

namespace Quillary {
namespace {

QString displayText(const Tovarine::Name& name) {
    const std::string& spelling = name.spelling();
    QString text = QString::fromStdString(spelling.substr(0, PreviewLimits::nameBytes));
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator) {
            character = u' ';
        }
    }
    return spelling.size() > PreviewLimits::nameBytes ? text + u'\u2026' : text;
}

} // namespace

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void NameLabel::setName(const Tovarine::Name& name) {
    name_ = displayText(name);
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
    addItem(displayText(name));
}

void NamePicker::paintEvent(QPaintEvent*) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace Quillary
