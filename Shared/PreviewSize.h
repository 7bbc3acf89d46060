#pragma once

namespace Quillary {

/// The size class of a preview, which decides what it shows and how.
enum class PreviewSize { small, medium, large };

} // namespace Quillary
