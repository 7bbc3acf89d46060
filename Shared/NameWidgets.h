#pragma once

#include <Tovarine/Support/Name.h>

#include <QComboBox>
#include <QLabel>

// Widgets for names that come from a source. They show them as plain text on one line, elide those
// that do not fit, and never widen the header on their account.

namespace Quillary {

class NameLabel : public QLabel {
public:
    explicit NameLabel(QWidget* parent);

    void setName(const Tovarine::Name& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString name_;
};

class NamePicker : public QComboBox {
public:
    explicit NamePicker(QWidget* parent);

    void addName(const Tovarine::Name& name);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Quillary
