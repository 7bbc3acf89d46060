/*
 * Runs a preview request as one queued task and turns whatever it throws into the handler's
 * argument.
 */
#include <Platform/Previewing.h>

#include <QCoreApplication>

namespace Platform {

void PreviewingController::preparePreviewOfFileAtURL(std::filesystem::path url,
                                                     CompletionHandler completionHandler) {
    // Holding self keeps the controller alive until the task has run.
    auto task = [self = shared_from_this(), url = std::move(url),
                 complete = std::move(completionHandler)] {
        std::exception_ptr error;
        try {
            self->preparePreviewOfFile(url);
        } catch (...) {
            error = std::current_exception();
        }
        complete(error);
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

std::string lastPathComponent(const std::filesystem::path& url) {
    // For "a/b/" the filename is empty, so the parent path "a/b" supplies "b".
    return (url.has_filename() ? url : url.parent_path()).filename();
}

} // namespace Platform
