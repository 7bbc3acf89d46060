#include <Tovarine/Constants.h>
#include <Tovarine/GlyphSet.h>

namespace Tovarine {
namespace {

void loadIfReadable(GlyphMap& contents, const std::filesystem::path& dirURL) {
    try {
        contents = decodeFile<GlyphMap::Entries>(dirURL / Filename::contentsFilename);
    } catch (const Error&) {
        // A layer that is yet to be written has no such file.
    }
}

} // namespace

GlyphSet::GlyphSet(std::filesystem::path dirURL, UFOFormatVersion ufoFormatVersion)
    : dirURL_(std::move(dirURL)), ufoFormatVersion_(ufoFormatVersion) {
    if (!dirURL_.native().ends_with('/')) {
        throw UFOError(UFOError::notDirectoryPath);
    }
    loadIfReadable(contents_, dirURL_);
}

void GlyphSet::rebuildContents() {
    loadIfReadable(contents(), dirURL_);
}

void GlyphSet::writeContents() const {
    encodeFile(dirURL_ / Filename::contentsFilename, contents().entries());
}

Bytes GlyphSet::glif(const Name& glyphName) const {
    return readFile(glifPath(glyphName));
}

std::chrono::system_clock::time_point GlyphSet::glifModificationTime(const Name& glyphName) const {
    return modificationTime(glifPath(glyphName));
}

std::string GlyphSet::glifPath(const Name& glyphName) const {
    const std::string* const fileName = contents().find(glyphName);
    if (!fileName || !isPlainName(*fileName)) {
        throw UFOError(UFOError::glyphNameNotFound);
    }
    return dirURL_.native() + *fileName;
}

} // namespace Tovarine
