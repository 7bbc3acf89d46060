/*
 * Supplies the layer list of a source that has none, and converts one layer to and from its stored
 * form, the name followed by the directory.
 */
#include <Tovarine/Constants.h>
#include <Tovarine/Errors.h>
#include <Tovarine/LayerContents.h>

namespace Tovarine {

LayerContents impliedLayerContents(const std::filesystem::path& url) {
    if (!itemExists(url / DirectoryName::defaultGlyphsDirName)) {
        return {};
    }
    return {{LayerName::defaultLayerName, DirectoryName::defaultGlyphsDirName}};
}

LayerEntry Coding<LayerEntry>::decode(const PropertyList& list) {
    std::vector<Name> texts = Coding<std::vector<Name>>::decode(list);
    if (texts.size() < 2) {
        throw UFOError(UFOError::cannotConvertValue);
    }
    return {std::move(texts[0]), std::move(texts[1])};
}

PropertyList Coding<LayerEntry>::encode(const LayerEntry& layer) {
    // Only two texts are written, so further ones in the array that was read are lost.
    return Array{layer.name.spelling(), layer.directory.spelling()};
}

} // namespace Tovarine
