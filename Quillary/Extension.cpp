/*
 * Hands the host a newly made PreviewViewController each time a controller is requested.
 */
#include <Quillary/Extension.h>
#include <Quillary/PreviewViewController.h>

namespace Quillary {

std::shared_ptr<Platform::PreviewingController> Extension::makePrincipalController() {
    return std::make_shared<PreviewViewController>();
}

} // namespace Quillary
