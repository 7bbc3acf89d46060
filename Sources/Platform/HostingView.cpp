/*
 * Stacks views in a widget so that each fills it and the newest is in front with the focus.
 */
#include <Platform/HostingView.h>

#include <QStackedLayout>

namespace Platform {

HostingView::HostingView(std::unique_ptr<QWidget> rootView) : rootView_(rootView.get()) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusProxy(rootView_);
    pinToEdges(std::move(rootView), *this);
}

void pinToEdges(std::unique_ptr<QWidget> view, QWidget& parent) {
    auto* stack = qobject_cast<QStackedLayout*>(parent.layout());
    if (!stack) {
        stack = new QStackedLayout(&parent);
        stack->setStackingMode(QStackedLayout::StackAll);
    }
    // The layout's parent takes ownership on release. Under StackAll, making a view current raises
    // it while the others stay shown.
    stack->setCurrentIndex(stack->addWidget(view.release()));
    stack->currentWidget()->setFocus();
}

} // namespace Platform
