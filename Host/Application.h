#pragma once

#include <QApplication>

#include <memory>

namespace Host {

enum class Display { needed, unused };

/// Starts Qt. Where Qt would abort, as for want of a display, this reports it and exits.
std::unique_ptr<QApplication> startApplication(Display display);

} // namespace Host
