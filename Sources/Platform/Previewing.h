#pragma once

#include <QWidget>
#include <QtPlugin>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

// All that a previewer and a preview extension know of each other.

namespace Platform {

/// The base of an extension's principal class. It must be owned by a std::shared_ptr.
class PreviewingController : public std::enable_shared_from_this<PreviewingController> {
public:
    /// Receives what preparing threw, or null.
    using CompletionHandler = std::function<void(std::exception_ptr error)>;

    virtual ~PreviewingController() = default;

    /// What the previewer shows once a request has completed. It stays the controller's.
    QWidget& view() { return view_; }

    /// The previewer's entry. Returns at once; one task on the main event loop then runs
    /// preparePreviewOfFile() and calls the handler. The controller lives at least until then.
    void preparePreviewOfFileAtURL(std::filesystem::path url, CompletionHandler completionHandler);

    /// Puts the preview of the item at `url` into view().
    virtual void preparePreviewOfFile(const std::filesystem::path& url) = 0;

private:
    QWidget view_;
};

/// The root object of an extension's loadable library.
class PreviewExtension {
public:
    virtual ~PreviewExtension() = default;
    virtual std::shared_ptr<PreviewingController> makePrincipalController() = 0;
};

/// The name of the item at `url`, also when the path ends in "/".
std::string lastPathComponent(const std::filesystem::path& url);

} // namespace Platform

#define PLATFORM_PREVIEW_EXTENSION_IID "Platform.PreviewExtension/1"
Q_DECLARE_INTERFACE(Platform::PreviewExtension, PLATFORM_PREVIEW_EXTENSION_IID)
