#include <Host/Application.h>
#include <Host/Failure.h>

#include <array>
#include <cstdlib>

namespace Host {
namespace {

const char* startFailure = nullptr;

// Qt cannot report a failed start to its caller: it logs a page of advice and aborts.
void exitOnFatalMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        report(startFailure);
        std::_Exit(failureStatus);
    }
}

} // namespace

std::unique_ptr<QApplication> startApplication(Display display) {
    if (display == Display::needed) {
        startFailure = "cannot open a display; use --snapshot FILE.png to preview without one";
    } else {
        startFailure = "cannot start Qt's offscreen platform";
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_QPA_PLATFORMTHEME"); // A desktop's theme may need its display.
    }

    // Qt keeps these. It gets none of the real arguments, among which it would look for its own.
    static std::string name = "quillary";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argumentCount = 1;

    const QtMessageHandler usualHandler = qInstallMessageHandler(exitOnFatalMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments.data());
    qInstallMessageHandler(usualHandler);
    return application;
}

} // namespace Host
