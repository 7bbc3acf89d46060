/*
 * Writes the files of a UFO source directory, one per method. The constructor creates the
 * directory or checks the format of the source that is there, and keeps that source's layer list
 * for writeLayerContents(). It writes the meta info last, so a failure before that leaves the old
 * format version in place.
 */
#include <Tovarine/Constants.h>
#include <Tovarine/Support/Unicode.h>
#include <Tovarine/UFOReader.h>
#include <Tovarine/UFOWriter.h>

#include <algorithm>

namespace Tovarine {

UFOWriter::UFOWriter(std::filesystem::path url, UFOFormatVersion formatVersion,
                     std::string fileCreator)
    : url_(std::move(url)), formatVersion_(formatVersion), fileCreator_(std::move(fileCreator)) {
    if (!itemExists(url_)) {
        createDirectory(url_);
    } else if (formatVersion_ < UFOReader::readMetaInfo(url_).formatVersion) {
        throw UFOError(UFOError::cannotSaveToEarlierVersion);
    } else {
        // Read while the old meta info is still there, so a format 1 or 2 source yields its
        // implied layers.
        layerContents_ = UFOReader(url_).layerContents();
        // Once the meta info says format 3, the source cannot be opened without this file.
        if (!itemExists(url_ / Filename::layerContentsFilename)) {
            UFOWriter::writeLayerContents();
        }
    }
    UFOWriter::writeMetaInfo();
}

void UFOWriter::writeMetaInfo() const {
    encodeFile(url_ / Filename::metaInfoFilename, MetaInfo{fileCreator_, formatVersion_});
}

void UFOWriter::writeGroups(const Groups& groups) const {
    encodeFile(url_ / Filename::groupsFilename, groups);
}

void UFOWriter::writeInfo(const FontInfo& info) const {
    encodeFile(url_ / Filename::fontInfoFilename, info);
}

void UFOWriter::writeKerning(const Kerning& kerning) const {
    encodeFile(url_ / Filename::kerningFilename, kerning);
}

void UFOWriter::writeLib(const Bytes& lib) const {
    writeFile(url_ / Filename::libFilename, lib);
}

void UFOWriter::writeFeatures(std::string_view features) const {
    // Stricter than UFOReader::readFeatures(), which accepts any valid UTF-8.
    if (!isAscii(features)) {
        throw UFOError(UFOError::cannotConvertValue);
    }
    writeFile(url_ / Filename::featuresFilename, bytesOf(features));
}

void UFOWriter::writeLayerContents() const {
    if (formatVersion_ != UFOFormatVersion::version3) {
        return;
    }
    LayerContents layers = impliedLayerContents(url_);
    // An implied layer gives way if its name or its directory is already listed; either one twice
    // would make the list ambiguous.
    std::erase_if(layers, [this](const LayerEntry& implied) {
        return std::ranges::any_of(layerContents_, [&](const LayerEntry& listed) {
            return listed.name == implied.name || listed.directory == implied.directory;
        });
    });
    layers.insert(layers.end(), layerContents_.begin(), layerContents_.end());
    encodeFile(url_ / Filename::layerContentsFilename, layers);
}

GlyphSet UFOWriter::glyphSet() const {
    const std::filesystem::path directory = url_ / DirectoryName::defaultGlyphsDirName;
    // Only a missing item is created; a plain file of that name is left alone.
    if (!itemExists(directory)) {
        createDirectory(directory);
    }
    return {directory / "", formatVersion_};
}

} // namespace Tovarine
