#pragma once

#include <QWidget>

#include <memory>

namespace Platform {

/// An opaque view that one root view fills. Its minimum size is that of its content.
class HostingView : public QWidget {
public:
    explicit HostingView(std::unique_ptr<QWidget> rootView);

    QWidget& rootView() const { return *rootView_; }

private:
    QWidget* rootView_;
};

/// Hands `view` to `parent`, pinned to all four of its edges and in front of the views pinned
/// before, which stay but are covered. `parent` must have no layout of another origin.
void pinToEdges(std::unique_ptr<QWidget> view, QWidget& parent);

} // namespace Platform
