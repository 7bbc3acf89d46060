/*
 * Loads and saves a layer's glyph map, and turns a glyph name into the path of its file. Each load
 * leaves its outcome in loadFailure_: the error's text if contents.plist is there but could not be
 * decoded, otherwise nothing. requireWritable() consults that outcome before a write, and a
 * successful writeContents() clears it.
 */
#include <Tovarine/Constants.h>
#include <Tovarine/GlyphSet.h>

namespace Tovarine {
namespace {

/// Gives the failure's text if the file is there but cannot be loaded.
std::optional<std::string> loadIfReadable(GlyphMap& contents, const std::filesystem::path& dirURL) {
    const std::string path = dirURL / Filename::contentsFilename;
    try {
        // The assignment happens only once decoding has succeeded, so a failure leaves the old map
        // in place.
        contents = decodeFile<GlyphMap::Entries>(path);
    } catch (const Error& error) {
        // A layer that is yet to be written has no such file.
        if (!isVacant(path)) {
            return error.what();
        }
    }
    return std::nullopt;
}

} // namespace

GlyphSet::GlyphSet(std::filesystem::path dirURL, UFOFormatVersion ufoFormatVersion)
    : dirURL_(std::move(dirURL)), ufoFormatVersion_(ufoFormatVersion) {
    if (!dirURL_.native().ends_with('/')) {
        throw UFOError(UFOError::notDirectoryPath);
    }
    loadFailure_ = loadIfReadable(contents_, dirURL_);
}

void GlyphSet::rebuildContents() {
    loadFailure_ = loadIfReadable(contents(), dirURL_);
}

void GlyphSet::writeContents() const {
    requireWritable();
    encodeFile(dirURL_ / Filename::contentsFilename, contents().entries());
    // Reached only if encodeFile() did not throw. The file now holds this map, so an earlier load
    // failure no longer bars writing.
    loadFailure_.reset();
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
    // The constructor has made sure of the final "/", so joining the texts is enough: "glyphs/"
    // and "a.glif" give "glyphs/a.glif".
    return dirURL_.native() + *fileName;
}

void GlyphSet::requireWritable() const {
    if (isOutwardLink(dirURL_)) {
        throw FileError(FileError::Access::write, dirURL_, std::errc::operation_not_permitted,
                        "It is a link that leads out of the directory that holds it");
    }
    if (loadFailure_) {
        const std::string path = dirURL_ / Filename::contentsFilename;
        // The file is looked for again at each write, so removing it lifts the refusal even while
        // loadFailure_ is set.
        if (!isVacant(path)) {
            throw FileError(FileError::Access::write, path, std::errc::operation_not_permitted,
                            "It could not be loaded (" + *loadFailure_ + ")");
        }
    }
}

} // namespace Tovarine
