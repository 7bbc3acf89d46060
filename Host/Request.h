#pragma once

#include <Platform/Previewing.h>

namespace Host {

/// Loads the extension, asks it for a preview of the source and waits for the answer. Returns the
/// controller whose view holds the preview, or throws.
std::shared_ptr<Platform::PreviewingController> requestPreview(const std::filesystem::path& source);

} // namespace Host
