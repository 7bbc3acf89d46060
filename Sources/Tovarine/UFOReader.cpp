/*
 * Reads the files of a UFO source directory. The constructor reads the meta info first, because
 * the format version decides where the layer list comes from, and later how readInfo() decodes and
 * what glyphSet() passes on. The other reads each go to one file under the stored path, while
 * characterMapping() is built on glyphSet().
 */
#include <Tovarine/Constants.h>
#include <Tovarine/FontInfoV1.h>
#include <Tovarine/Support/Unicode.h>
#include <Tovarine/UFOReader.h>

#include <algorithm>

namespace Tovarine {
namespace {

/// Joined to an empty path, the name alone would mean a file in the current directory.
std::filesystem::path fileIn(const std::filesystem::path& url, std::string_view name) {
    if (url.empty()) {
        throw FileError(FileError::Access::read, std::string(name),
                        std::errc::no_such_file_or_directory, "The source's path is empty");
    }
    return url / name;
}

} // namespace

// The initializers rely on the members' order of declaration: each one uses those before it. They
// read `url_`, since the parameter has been moved from.
UFOReader::UFOReader(std::filesystem::path url)
    : url_(std::move(url)), metaInfo_(readMetaInfo(url_)),
      layerContents_(metaInfo_.formatVersion == UFOFormatVersion::version3
                         ? readLayerContents(url_)
                         : impliedLayerContents(url_)) {}

MetaInfo UFOReader::readMetaInfo(const std::filesystem::path& url) {
    return decodeFile<MetaInfo>(fileIn(url, Filename::metaInfoFilename));
}

LayerContents UFOReader::readLayerContents(const std::filesystem::path& url) {
    return decodeFile<LayerContents>(fileIn(url, Filename::layerContentsFilename));
}

// An empty path needs no check here or in the reads below, as the constructor has already failed
// on it in fileIn().
Groups UFOReader::readGroups() const {
    return decodeFile<Groups>(url_ / Filename::groupsFilename);
}

FontInfo UFOReader::readInfo() const {
    const std::filesystem::path file = url_ / Filename::fontInfoFilename;
    if (metaInfo_.formatVersion == UFOFormatVersion::version1) {
        return FontInfo(decodeFile<FontInfoV1>(file));
    }
    return decodeFile<FontInfo>(file);
}

Kerning UFOReader::readKerning() const {
    return decodeFile<Kerning>(url_ / Filename::kerningFilename);
}

Dictionary UFOReader::readLib() const {
    try {
        PropertyList lib = readPropertyList(readFile(url_ / Filename::libFilename));
        auto* const dictionary = lib.as<Dictionary>();
        return dictionary ? std::move(*dictionary) : Dictionary();
    } catch (const Error&) {
        return {};
    }
}

std::string UFOReader::readFeatures() const {
    std::string features(textOf(readFile(url_ / Filename::featuresFilename)));
    if (!isValidUtf8(features)) {
        throw UFOError(UFOError::cannotConvertValue);
    }
    return features;
}

Name UFOReader::getDefaultLayerName() const {
    const auto layer = std::ranges::find(layerContents_, Name(DirectoryName::defaultGlyphsDirName),
                                         &LayerEntry::directory);
    if (layer == layerContents_.end()) {
        throw UFOError(UFOError::defaultLayerNotDefined);
    }
    return layer->name;
}

GlyphSet UFOReader::glyphSet(const std::optional<Name>& layerName) const {
    std::string_view directory = DirectoryName::defaultGlyphsDirName;
    for (const LayerEntry& layer : layerContents_) {
        // There is no break, so the last match wins. An absent name equals no layer's name, which
        // leaves the default directory.
        if (layer.name == layerName) {
            directory = layer.directory.spelling();
        }
    }
    // The name may come straight from layercontents.plist, which was read without checks, so it is
    // tested before it is joined to the path.
    if (!isPlainName(directory) || !directoryExists(url_ / directory)) {
        throw UFOError(UFOError::notDirectoryPath);
    }
    // Joining an empty name ends the path in a separator.
    return {url_ / directory / "", metaInfo_.formatVersion};
}

std::map<std::int64_t, std::vector<Name>> UFOReader::characterMapping() const {
    std::map<std::int64_t, std::vector<Name>> mapping;
    for (const auto& [glyphName, codePoints] : glyphSet().unicodes()) {
        for (const std::int64_t codePoint : codePoints) {
            // Turns the map around: if A has 65 and Alpha has 65 and 913, then 65 gives both names
            // and 913 gives Alpha alone.
            mapping[codePoint].push_back(glyphName);
        }
    }
    return mapping;
}

} // namespace Tovarine
