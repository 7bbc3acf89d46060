/*
 * Loads font sources of formats 2 and 3 and checks the fields of the resulting model. A source
 * that cannot be read gives a model with empty fields, but a missing default layer makes the
 * constructor throw. The fields can be observed, and most of them stay silent when an equal value
 * is set.
 */
#include <Helpers/Failures.h>
#include <Helpers/Source.h>
#include <Shared/UFO.h>

#include <unordered_set>

using namespace Quillary;
using Tovarine::UFOError;
using Tovarine::UFOFormatVersion;
using Xml::entry;

TEST(UFO, JoinsTheFamilyAndStyleNames) {
    const std::string family = entry("familyName", "string", "Quill");
    const std::string style = entry("styleName", "string", "Bold");
    const Source source;
    // The joining space is there even when one or both names are missing.
    for (const auto& [info, name] : std::map<std::string, Name>{
             {family + style, "Quill Bold"}, {family, "Quill "}, {style, " Bold"}, {"", " "}}) {
        source.setInfo(info);
        EXPECT_EQ(UFO(source.path()).name.get(), name);
    }
}

TEST(UFO, TheDefaultLayerIsTheLastNamedLikeTheOneInGlyphs) {
    const Source source;
    source.setLayers({{"back", "b"}, {"front", "glyphs"}, {"top", "t"}});
    const UFO ufo(source.path());
    EXPECT_EQ(ufo.layers.get(),
              (std::vector<UFO::Layer>{{"back", "b"}, {"front", "glyphs"}, {"top", "t"}}));
    EXPECT_EQ(ufo.defaultLayer.get(), (UFO::Layer{"front", "glyphs"}));

    // The directory `glyphs` gives only the name, front; the last layer of that name wins,
    // whatever its directory.
    source.setLayers({{"front", "glyphs"}, {"front", "other"}});
    EXPECT_EQ(UFO(source.path()).defaultLayer.get(), (UFO::Layer{"front", "other"}));
}

TEST(UFO, AnEarlierFormatLoadsWithOneLayerOrFailsWithoutIt) {
    const Source source(2);
    const UFO ufo(source.path());
    EXPECT_EQ(ufo.version.get(), UFOFormatVersion::version2);
    // Format 2 has no list of layers, so this fixed name goes with the one directory.
    EXPECT_EQ(ufo.defaultLayer.get(), (UFO::Layer{"public.default", "glyphs"}));
    EXPECT_TRUE(ufo.ufoReader.get() && ufo.info.get() && ufo.lib.get());

    source.remove("glyphs");
    EXPECT_FAILURE(UFO(source.path()), failsWith(UFOError(UFOError::defaultLayerNotDefined)));
}

TEST(UFO, ASourceThatCannotBeLoadedGivesAnEmptyModel) {
    const Source source(2);
    source.setGlyphs({{"A", ""}});
    // A string where a number is due makes the whole load fail, although the glyph is sound.
    source.setInfo(entry("unitsPerEm", "string", "many"));
    for (const auto& url :
         std::vector<std::optional<std::filesystem::path>>{{}, source / "none", source.path()}) {
        const UFO ufo(url);
        EXPECT_EQ(ufo.name.get(), "");
        EXPECT_FALSE(ufo.ufoReader.get() || ufo.info.get() || ufo.lib.get());
        EXPECT_TRUE(ufo.layers.get().empty() && !ufo.defaultLayer.get());
        // The source is of version 2, but nothing of it reaches the model, not even that.
        EXPECT_EQ(ufo.version.get(), UFOFormatVersion::version3);
        EXPECT_TRUE(ufo.glyphs(PreviewSize::small, {}).empty());
    }
}

TEST(UFO, RewritingAValueIsAChangeOnlyForTheReaderAndTheInfo) {
    const Source source;
    source.setLib(entry("key", "array", "<true/>"));
    UFO ufo(source.path());
    const auto rewriteNotifies = [](auto& field) {
        bool told = false;
        Platform::Observer observer([&] { told = true; });
        observer.track([&] { field.get(); });
        // Sets an equal value, so a notification means that the field tells without comparing.
        field.set(field.get());
        return told;
    };
    EXPECT_TRUE(rewriteNotifies(ufo.ufoReader));
    EXPECT_TRUE(rewriteNotifies(ufo.info));
    EXPECT_FALSE(rewriteNotifies(ufo.name) || rewriteNotifies(ufo.lib) ||
                 rewriteNotifies(ufo.layers) || rewriteNotifies(ufo.defaultLayer) ||
                 rewriteNotifies(ufo.version));
}

TEST(UFO, RecordsCompareAndHashByValue) {
    const auto drawn = std::make_shared<Tovarine::Path>();
    drawn->moveTo({1, 1});
    // -0.0 equals the default width of 0 and so needs the same hash; the width of 1 and the drawn
    // path make the other two.
    EXPECT_THAT((std::unordered_set<UFO::Glyph>{{"a"}, {"a", -0.0}, {"a", 1}, {"a", 0, drawn}}),
                testing::SizeIs(3));
    // The name alone does not identify a layer: the same name in another directory is a second
    // record.
    EXPECT_THAT((std::unordered_set<UFO::Layer>{{"a", "x"}, {"a", "x"}, {"a", "y"}}),
                testing::SizeIs(2));
}
