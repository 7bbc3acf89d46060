/*
 * A request loads the source into a UFO, records it as the current one, and pins a view of it to
 * the controller's view.
 */
#include <Platform/HostingView.h>
#include <Quillary/PreviewViewController.h>
#include <Shared/QuillaryView.h>

namespace Quillary {

void PreviewViewController::preparePreviewOfFile(const std::filesystem::path& url) {
    logger_.debug("Previewing : %s", Platform::lastPathComponent(url).c_str());

    std::shared_ptr<UFO> ufo;
    try {
        ufo = std::make_shared<UFO>(url);
    } catch (const std::exception& error) {
        logger_.error("Error preparing preview : %s", error.what());
        return;
    }

    setCurrentUFO(ufo);
    // The view shares ownership, so its model survives when a later request replaces the current
    // one.
    auto rootView = std::make_unique<QuillaryView>(ufo);
    Platform::pinToEdges(std::make_unique<Platform::HostingView>(std::move(rootView)), view());
}

} // namespace Quillary
