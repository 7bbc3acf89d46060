#pragma once

// The fixed names of the UFO format.

namespace Tovarine {

struct DirectoryName {
    static constexpr const char* defaultGlyphsDirName = "glyphs";
};

/// The fixed file names. The rule that names a glyph's file is Filenames.
struct Filename {
    static constexpr const char* metaInfoFilename = "metainfo.plist";
    static constexpr const char* fontInfoFilename = "fontinfo.plist";
    static constexpr const char* libFilename = "lib.plist";
    static constexpr const char* groupsFilename = "groups.plist";
    static constexpr const char* kerningFilename = "kerning.plist";
    static constexpr const char* featuresFilename = "features.fea";
    static constexpr const char* layerContentsFilename = "layercontents.plist";
    static constexpr const char* layerInfoFilename = "layerinfo.plist";
    static constexpr const char* contentsFilename = "contents.plist";
};

struct LayerName {
    static constexpr const char* defaultLayerName = "public.default";
};

struct FileCreator {
    /// The library's own identifier, for a client of UFOWriter that has none.
    static constexpr const char* defaultFileCreator = "org.quill.tovarine";
};

} // namespace Tovarine
