/*
 * Reads the arguments, then prints a text or shows a preview, and turns any standard exception
 * into one line on standard error and an exit status.
 */
#include <Host/Application.h>
#include <Host/Failure.h>
#include <Host/Options.h>
#include <Host/Presentation.h>
#include <Host/Request.h>

#include <iostream>

namespace Host {
namespace {

void preview(const Options& options) {
    std::error_code ignored;
    // Checked before Qt starts, so a wrong path is reported even without a display. With the error
    // code, a path that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::exists(options.source / "metainfo.plist", ignored)) {
        throw std::runtime_error(options.source.string() +
                                 " is not a UFO source (a directory with a metainfo.plist)");
    }

    // Declared before the controller, so that it is destroyed after the controller and its
    // widgets.
    const auto application = startApplication(options.snapshot ? Display::unused : Display::needed);
    const auto controller = requestPreview(options.source);
    if (options.snapshot) {
        writeSnapshot(controller->view(), options.size, *options.snapshot);
    } else {
        showWindow(controller->view(), options.size, options.source);
        QApplication::exec();
    }
}

void run(const Options& options) {
    switch (options.action) {
    case Options::Action::preview:
        preview(options);
        break;
    case Options::Action::printHelp:
        std::cout << helpText;
        break;
    case Options::Action::printVersion:
        std::cout << "quillary " VERSION "\n";
        break;
    }
}

} // namespace
} // namespace Host

int main(int argc, char** argv) {
    try {
        Host::run(Host::parseOptions({argv + 1, argv + argc}));
        return 0;
    } catch (const Host::UsageError& error) {
        // This handler must come before the one for std::exception, from which UsageError derives,
        // or wrong arguments would give the other status.
        Host::report(std::string(error.what()) + " (see quillary --help)");
        return Host::usageStatus;
    } catch (const std::exception& error) {
        Host::report(error.what());
        return Host::failureStatus;
    }
}
