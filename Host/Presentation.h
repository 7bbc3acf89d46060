#pragma once

#include <QWidget>

#include <filesystem>

// The two ways of presenting a controller's view.

namespace Host {

/// Shows the view as a resizable window that is titled with the source's name and closed by Escape.
void showWindow(QWidget& view, QSize size, const std::filesystem::path& source);

/// Writes what the view shows at that size to a PNG file of as many pixels, or throws.
void writeSnapshot(QWidget& view, QSize size, const std::filesystem::path& file);

} // namespace Host
