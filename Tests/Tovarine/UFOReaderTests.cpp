/*
 * Checks how a source is opened and its parts are read. Constructing a UFOReader reads the meta
 * info and, for format 3, the layer list, so faults there surface at once. Groups, kerning, lib
 * and features are read from disk on each call, which lets several tests open the reader first and
 * write files later. Layers are then looked up by name to open glyph sets.
 */
#include <Helpers/Failures.h>
#include <Helpers/Source.h>
#include <Tovarine/UFOReader.h>

using namespace Tovarine;
using enum DecodingError::Kind;
using Xml::entry;

TEST(UFOReader, ReadsTheMetaInfoAndIgnoresOtherKeys) {
    const Source source;
    // The minor version has the wrong kind on purpose: decoding it would fail, so success shows it
    // is ignored.
    source.writePlist("metainfo.plist", "<dict>" + entry("creator", "string", "me") +
                                            entry("formatVersion", "integer", "2") +
                                            entry("formatVersionMinor", "string", "?") + "</dict>");
    const UFOReader reader(source.path());
    EXPECT_EQ(reader.metaInfo().creator, "me");
    EXPECT_EQ(reader.metaInfo().formatVersion, UFOFormatVersion::version2);
}

TEST(UFOReader, FailsOnBadMetaInfo) {
    const std::string creator = entry("creator", "string", "me");
    // 4294967299 is 2^32 + 3, which would pass for version 3 if it were cut to 32 bits before the
    // check. A wrong kind, a missing key and an unsupported number stay distinct failures.
    const std::vector<std::tuple<std::string, DecodingError::Kind, const char*>> cases{
        {creator + entry("formatVersion", "integer", "4"), dataCorrupted, "formatVersion"},
        {creator + entry("formatVersion", "integer", "0"), dataCorrupted, "formatVersion"},
        {creator + entry("formatVersion", "integer", "4294967299"), dataCorrupted, "formatVersion"},
        {creator + entry("formatVersion", "string", "3"), typeMismatch, "formatVersion"},
        {creator, keyNotFound, "formatVersion"},
        {entry("formatVersion", "integer", "3"), keyNotFound, "creator"},
    };
    const Source source;
    for (const auto& test : cases) {
        source.writePlist("metainfo.plist", Xml::element("dict", get<0>(test)));
        EXPECT_FAILURE(UFOReader(source.path()), failsDecoding(get<1>(test), get<2>(test)));
    }
    EXPECT_FAILURE(UFOReader(source / "nothing"), failsOnFile("metainfo.plist"));
}

TEST(UFOReader, AnEmptyPathIsNotTheCurrentDirectory) {
    const Source source(2);
    // Writes a layer list even though format 2 does not use one, so that readLayerContents("")
    // would find a file if it looked in the current directory.
    source.setLayers({});
    const std::filesystem::path usual = std::filesystem::current_path();
    std::filesystem::current_path(source.path());
    EXPECT_NO_THROW(UFOReader("."));
    EXPECT_FAILURE(UFOReader(""), failsOnFile("metainfo.plist"));
    EXPECT_FAILURE(UFOReader::readLayerContents(""), failsOnFile("layercontents.plist"));
    // The current directory is shared by the whole process and must be moved out of the source
    // before that is deleted.
    std::filesystem::current_path(usual);
}

TEST(UFOReader, ReadsTheLayerListOfFormat3) {
    const Source source;
    // Items after the directory are ignored. Two layers use "glyphs", and the first of them gives
    // the default name.
    source.setLayers({{"back", "glyphs.back", "extra"}, {"front", "glyphs"}, {"again", "glyphs"}});
    const UFOReader reader(source.path());
    EXPECT_EQ(reader.layerContents(),
              (LayerContents{{"back", "glyphs.back"}, {"front", "glyphs"}, {"again", "glyphs"}}));
    EXPECT_EQ(reader.getDefaultLayerName(), "front");

    // The directory is compared with its case, so "Glyphs" does not count as the default layer.
    source.setLayers({{"front", "Glyphs"}});
    EXPECT_FAILURE(UFOReader(source.path()).getDefaultLayerName(),
                   failsWith(UFOError(UFOError::defaultLayerNotDefined)));
    // An entry with a name but no directory makes the whole list unusable, even beside a valid
    // one.
    source.setLayers({{"front", "glyphs"}, {"alone"}});
    EXPECT_FAILURE(UFOReader(source.path()), failsWith(UFOError(UFOError::cannotConvertValue)));
    source.remove("layercontents.plist");
    EXPECT_FAILURE(UFOReader(source.path()), failsOnFile("layercontents.plist"));
}

TEST(UFOReader, MakesUpTheLayerListOfEarlierFormats) {
    for (const int version : {1, 2}) {
        const Source source(version);
        // The name in this file must not show up, since earlier formats get a made-up list, and
        // that is empty when there is no "glyphs" directory.
        source.setLayers({{"unread", "glyphs"}});
        EXPECT_EQ(UFOReader(source.path()).layerContents(),
                  (LayerContents{{"public.default", "glyphs"}}));
        source.remove("glyphs");
        EXPECT_TRUE(UFOReader(source.path()).layerContents().empty());
    }
}

TEST(UFOReader, ReadsGroupsAndIntegerKerningAfresh) {
    const Source source;
    const UFOReader reader(source.path());
    EXPECT_FAILURE(reader.readGroups(), failsOnFile("groups.plist"));
    source.writePlist("groups.plist", Xml::element("dict", Xml::listEntry("round", {"O", "C"})));
    EXPECT_EQ(reader.readGroups(), (Groups{{"round", {"O", "C"}}}));

    // Rewrites the file and reads it through the same reader. A real is accepted when it is whole,
    // so -40 passes and 12.5 fails with the path of its keys.
    const auto kern = [&](const char* value) {
        source.writePlist("kerning.plist",
                          Xml::element("dict", entry("A", "dict", entry("V", "real", value))));
        return reader.readKerning();
    };
    EXPECT_EQ(kern("-40"), (Kerning{{"A", {{"V", -40}}}}));
    EXPECT_FAILURE(kern("12.5"), failsDecoding(dataCorrupted, "A: V"));
}

TEST(UFOReader, ABadLibIsEmpty) {
    const Source source;
    const UFOReader reader(source.path());
    EXPECT_TRUE(reader.readLib().empty());
    // A missing, empty, unparsable or non-dictionary lib is reported as empty instead of as an
    // error.
    for (const std::string& file : {std::string(), std::string("junk"), Xml::plist("<array/>")}) {
        source.write("lib.plist", file);
        EXPECT_TRUE(reader.readLib().empty()) << file;
    }
    source.setLib(entry("size", "integer", "80"));
    EXPECT_EQ(reader.readLib(), (Dictionary{{"size", 80}}));
}

TEST(UFOReader, FeaturesAreUtf8OrAFailure) {
    const Source source;
    const UFOReader reader(source.path());
    EXPECT_FAILURE(reader.readFeatures(), failsOnFile("features.fea"));
    source.write("features.fea", "# caf\u00E9\r\n");
    EXPECT_EQ(reader.readFeatures(), "# caf\u00E9\r\n");
    // A lone E9 byte is é in Latin-1 but incomplete in UTF-8, so the text is refused rather than
    // guessed at.
    source.write("features.fea", "# caf\xE9\n");
    EXPECT_FAILURE(reader.readFeatures(), failsWith(UFOError(UFOError::cannotConvertValue)));
}

TEST(UFOReader, OpensTheLastLayerOfANameOrElseGlyphs) {
    const Source source;
    // The first and last names are equivalent spellings, so asking for either must open "second".
    // The directory "first" is not created by this test.
    source.setLayers({{"\u00E9", "first"}, {"main", "glyphs"}, {"e\u0301", "second"}});
    // Creates the directory without a contents.plist; such a layer opens with no glyphs.
    source.write("second/no-contents", "");
    const UFOReader reader(source.path());

    const GlyphSet glyphSet = reader.glyphSet("\u00E9");
    EXPECT_EQ(glyphSet.dirURL(), source / "second/");
    EXPECT_EQ(glyphSet.ufoFormatVersion(), UFOFormatVersion::version3);
    EXPECT_TRUE(glyphSet.contents().empty());
    EXPECT_EQ(reader.glyphSet().dirURL(), source / "glyphs/");
    EXPECT_EQ(reader.glyphSet("unknown").dirURL(), source / "glyphs/");
}

TEST(UFOReader, RefusesALayerThatIsNoDirectoryInsideTheSource) {
    const Source source;
    // Several of these would resolve to real directories, such as "." and "glyphs/../glyphs". They
    // are refused for their form, as a layer must be a plain name directly inside the source.
    for (const char* directory :
         {"missing", "metainfo.plist", "", ".", "..", "/", "glyphs/../glyphs", "glyphs&#0;x"}) {
        source.setLayers({{"layer", directory}});
        EXPECT_FAILURE(UFOReader(source.path()).glyphSet("layer"),
                       failsWith(UFOError(UFOError::notDirectoryPath)))
            << directory;
    }
}
