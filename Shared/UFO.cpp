/*
 * Fills the model's observable fields once from a source on disk, then reads outlines afresh at
 * each request through the reader kept in ufoReader. Reader and font info are both obtained before
 * the first field is set, so a failure in either leaves the model empty. A null ufoReader then
 * makes glyphs() return no lines.
 */
#include <Shared/GlyphOutliner.h>
#include <Shared/GlyphSelection.h>
#include <Shared/UFO.h>

namespace Quillary {

UFO::UFO(const std::optional<std::filesystem::path>& url) {
    if (!url) {
        return;
    }
    std::shared_ptr<const Tovarine::UFOReader> reader;
    Tovarine::FontInfo fontInfo;
    try {
        reader = std::make_shared<const Tovarine::UFOReader>(*url);
        fontInfo = reader->readInfo();
    } catch (const Tovarine::Error&) {
        return;
    }

    ufoReader.set(reader);
    info.set(fontInfo);
    lib.set(reader->readLib());
    version.set(reader->metaInfo().formatVersion);
    // The space stays when a part is missing: family "Foo" without a style gives "Foo ".
    name.set(fontInfo.familyName.value_or("") + " " + fontInfo.styleName.value_or(""));

    std::vector<Layer> allLayers;
    allLayers.reserve(reader->layerContents().size());
    for (const auto& [layerName, directory] : reader->layerContents()) {
        allLayers.push_back({layerName, directory});
    }
    layers.set(std::move(allLayers));

    // This stands outside the try block, so its UFOError reaches the caller.
    const Name defaultLayerName = reader->getDefaultLayerName();
    for (const Layer& layer : layers.get()) {
        if (layer.name == defaultLayerName) {
            defaultLayer.set(layer);
        }
    }
}

UFO::GlyphLines UFO::glyphs(PreviewSize size, const std::optional<Name>& layerName) const {
    if (!ufoReader.get()) {
        return {};
    }
    std::optional<GlyphOutliner> layer;
    try {
        layer.emplace(ufoReader.get()->glyphSet(layerName));
    } catch (const Tovarine::Error&) {
        return {};
    }

    GlyphLines lines;
    for (std::vector<Name>& names : selectGlyphNames(*this, size, layer->contents())) {
        GlyphLine& line = lines.emplace_back();
        line.reserve(names.size());
        for (Name& glyphName : names) {
            line.push_back(layer->outline(std::move(glyphName)));
        }
    }
    return lines;
}

// The pointer leads into the lib field, so it holds only until that is next set. Reading through
// get() also makes a tracking observer depend on lib.
const Tovarine::PropertyList* UFO::libValue(const Name& key) const {
    const std::optional<Tovarine::Dictionary>& dictionary = lib.get();
    return dictionary && dictionary->contains(key) ? &dictionary->at(key) : nullptr;
}

} // namespace Quillary
