/*
 * Loads the preview plugin and turns its answer, which comes through a callback, into a return
 * value or an exception. requestPreview() waits in a local event loop until the callback ends it.
 * An error passed to the callback is rethrown, while an empty view is reported with the messages
 * that ErrorLog collected.
 */
#include <Host/Request.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPluginLoader>

#include <stdexcept>

namespace Host {
namespace {

/// Holds back the errors that are logged while it lives, so that a failure is told in one line.
class ErrorLog {
public:
    // Qt takes a plain function, so the state is static and only one log may live at a time: a
    // second would save handle() as the usual handler, which would then call itself without end.
    ErrorLog() { usualHandler = qInstallMessageHandler(handle); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog() { qInstallMessageHandler(usualHandler); }

    static inline std::string errors;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtCriticalMsg) {
            errors.append(": ").append(message.toStdString());
        } else {
            usualHandler(type, context, message);
        }
    }

    static inline QtMessageHandler usualHandler = nullptr;
};

Platform::PreviewExtension& loadExtension() {
    const QString file = QCoreApplication::applicationDirPath() + "/" EXTENSION_PATH;
    QPluginLoader loader(file);
    auto* const extension = qobject_cast<Platform::PreviewExtension*>(loader.instance());
    if (!extension) {
        throw std::runtime_error("cannot load the extension " + file.toStdString() + ": " +
                                 loader.errorString().toStdString());
    }
    // The loader's destructor does not unload the plugin, so the reference outlives it.
    return *extension;
}

} // namespace

std::shared_ptr<Platform::PreviewingController>
requestPreview(const std::filesystem::path& source) {
    auto controller = loadExtension().makePrincipalController();

    const ErrorLog log;
    QEventLoop waiting;
    std::exception_ptr failure;
    controller->preparePreviewOfFileAtURL(source, [&](const std::exception_ptr& error) {
        failure = error;
        waiting.quit();
    });
    // quit() affects only a running loop, so the callback has to come after this call begins.
    waiting.exec();

    if (failure) {
        std::rethrow_exception(failure);
    }
    if (!controller->view().findChild<QWidget*>()) {
        throw std::runtime_error("no preview of " + source.string() + ErrorLog::errors);
    }
    return controller;
}

} // namespace Host
