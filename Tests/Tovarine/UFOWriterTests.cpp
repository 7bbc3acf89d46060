/*
 * Checks creating, upgrading and rewriting sources, mostly by reading the result back through
 * UFOReader. Constructing a UFOWriter already touches the disk: it checks the existing version and
 * writes the meta info, plus the layer list on an upgrade. Glyphs go through a GlyphSet, whose
 * contents must be written after them to be found again. The remaining tests cover what must stay
 * unchanged when a write is refused, and links that lead in or out of a source.
 */
#include <Helpers/Failures.h>
#include <Helpers/Outlines.h>
#include <Helpers/Source.h>
#include <Tovarine/QuartzPen.h>
#include <Tovarine/UFOReader.h>
#include <Tovarine/UFOWriter.h>

using namespace Tovarine;
using enum UFOFormatVersion;
using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(UFOWriter, ASourceMadeFromNothingReadsBackEqual) {
    const auto info = decodeFile<FontInfo>(FIXTURES "fontinfo-current.plist");
    const Groups groups{{"public.kern1.O", {"O", "\u00D6"}}, {"empty", {}}};
    const Kerning kerning{{"public.kern1.O", {{"V", -20}, {"A", 0}}}};
    // The glyph names are awkward as file names: "a/b" holds a slash, which a plain name cannot.
    const Dictionary lib{{"public.glyphOrder", Array{"a b", "a/b"}}};

    const Folder folder;
    const UFOWriter writer(folder / "New.ufo", version3, "org.example.maker");
    writer.writeInfo(info);
    writer.writeGroups(groups);
    writer.writeKerning(kerning);
    writer.writeLib(writePropertyList(lib));
    writer.writeFeatures("# none\n");
    GlyphSet written = writer.glyphSet();
    written.writeGlyph("a b", Glyph{.width = 100}, [](PointPen& pen) {
        pen.beginPath({});
        pen.addPoint({0, 0}, SegmentType::line, false, {}, {});
        pen.addPoint({5, 9}, SegmentType::offCurve, false, {}, {});
        pen.addPoint({10, 0}, SegmentType::curve, false, {}, {});
        pen.endPath();
    });
    // Refers to the glyph written just before, doubled in x and moved up by one.
    written.writeGlyph("a/b", Glyph{.width = 200},
                       [](PointPen& pen) { pen.addComponent("a b", {.a = 2, .ty = 1}, {}); });
    // Until this call the new glyphs are missing from the contents on disk, and a later reader
    // would not list them.
    written.writeContents();
    writer.writeLayerContents();
    // The writer keeps the list it had on opening, when there was no "glyphs" directory; the file
    // written above still names the default layer.
    EXPECT_TRUE(writer.layerContents().empty());

    const UFOReader reader(folder / "New.ufo");
    EXPECT_EQ(reader.metaInfo().creator, "org.example.maker");
    EXPECT_EQ(reader.metaInfo().formatVersion, version3);
    EXPECT_EQ(encode(reader.readInfo()), encode(info));
    EXPECT_EQ(reader.readGroups(), groups);
    EXPECT_EQ(reader.readKerning(), kerning);
    EXPECT_EQ(reader.readLib(), lib);
    EXPECT_EQ(reader.readFeatures(), "# none\n");
    EXPECT_EQ(reader.getDefaultLayerName(), "public.default");

    const GlyphSet read = reader.glyphSet();
    // The writer's second glyph set loads its contents from disk, so this compares the file with
    // the set that wrote it.
    EXPECT_EQ(writer.glyphSet().contents().entries(), written.contents().entries());
    Glyph glyph;
    QuartzPen pen(read);
    read.readGlyph("a/b", glyph, pen);
    EXPECT_EQ(glyph.width, 200);
    // The component maps (0,0) to (0,1), (5,9) to (10,10) and (10,0) to (20,1). A curve with a
    // single off-curve point comes out quadratic, and a line closes the contour.
    EXPECT_EQ(describe(pen.path()), "M 0,1 Q 10,10 20,1 L 0,1");
}

TEST(UFOWriter, UpgradesASourceButNeverDowngradesIt) {
    const Source source(2);
    EXPECT_FAILURE(UFOWriter(source.path(), version1, "me"),
                   failsWith(UFOError(UFOError::cannotSaveToEarlierVersion)));
    // The unchanged creator shows that the refusal came before the meta info was rewritten.
    EXPECT_EQ(UFOReader(source.path()).metaInfo().creator, "org.example.tests");

    UFOWriter(source.path(), version2, "me").writeLayerContents();
    EXPECT_FALSE(source.list().contains("layercontents.plist"));

    const UFOWriter writer(source.path(), version3, "me");
    EXPECT_EQ(writer.layerContents(), (LayerContents{{"public.default", "glyphs"}}));
    EXPECT_EQ(UFOReader::readMetaInfo(source.path()).formatVersion, version3);
    EXPECT_EQ(UFOReader(source.path()).layerContents(), writer.layerContents());

    // The source is now format 3, where a missing list is an error and is not made up again.
    source.remove("layercontents.plist");
    EXPECT_FAILURE(UFOWriter(source.path(), version3, "me"), failsOnFile("layercontents.plist"));
}

TEST(UFOWriter, OnlyAnUpgradeWritesAMissingLayerListAndDoesSoFirst) {
    const Source source(1);
    // XML cannot hold the bell character, so writing the meta info fails after the layer list is
    // already in place. The source stays a valid version 1. In the reverse order, an interruption
    // could leave a version 3 source without the list it needs.
    EXPECT_THROW(UFOWriter(source.path(), version3, "bell\a"), EncodingError);
    EXPECT_EQ(UFOReader(source.path()).metaInfo().formatVersion, version1);
    EXPECT_TRUE(source.list().contains("layercontents.plist"));

    // A list that is already there is kept on an upgrade instead of being replaced by the made-up
    // one.
    source.setLayers({{"kept", "glyphs"}});
    const UFOWriter upgrading(source.path(), version3, "me");
    EXPECT_EQ(UFOReader(source.path()).getDefaultLayerName(), "kept");

    // A new source gets no layer list on opening; that waits for writeLayerContents.
    const UFOWriter creating(source / "New.ufo", version3, "me");
    EXPECT_THAT(source.list("New.ufo"), ElementsAre("metainfo.plist"));
}

TEST(UFOWriter, TouchesNothingThatIsNotASource) {
    const Folder folder;
    folder.write("file", "precious");
    EXPECT_FAILURE(UFOWriter(folder.path(), version3, "me"), failsOnFile("metainfo.plist"));
    EXPECT_FAILURE(UFOWriter(folder / "file", version3, "me"), failsOnFile("metainfo.plist"));
    // The parent directory is missing, and it is not created on the way.
    EXPECT_FAILURE(UFOWriter(folder / "no/New.ufo", version3, "me"), failsOnFile("New.ufo"));
    EXPECT_THAT(folder.list(), ElementsAre("file"));
}

TEST(UFOWriter, ListsTheDefaultLayerOnlyWhereItIsMissingAndFree) {
    const Source source;
    // Stores the list before opening the writer, because the writer takes its layers from disk at
    // that point.
    const auto rewritten = [&](const char* name, const char* directory) {
        source.setLayers({{name, directory}});
        UFOWriter(source.path(), version3, "me").writeLayerContents();
        return UFOReader::readLayerContents(source.path());
    };
    // The default layer is put first when "glyphs" exists but is not listed. Nothing is added when
    // its directory is already listed, when its name is taken by another layer, or when there is
    // no such directory.
    EXPECT_EQ(rewritten("back", "b"), (LayerContents{{"public.default", "glyphs"}, {"back", "b"}}));
    EXPECT_EQ(rewritten("front", "glyphs"), (LayerContents{{"front", "glyphs"}}));
    EXPECT_EQ(rewritten("public.default", "b"), (LayerContents{{"public.default", "b"}}));
    source.remove("glyphs");
    EXPECT_EQ(rewritten("back", "b"), (LayerContents{{"back", "b"}}));
}

TEST(UFOWriter, TextThatCannotBeWrittenLeavesTheEarlierFile) {
    const Source source;
    const UFOWriter writer(source.path(), version3, "me");
    writer.writeFeatures("plain");
    writer.writeGroups({{"plain", {}}});
    // Writing accepts less than reading: UFOReader takes features in UTF-8, but the accented
    // letter is refused here.
    EXPECT_FAILURE(writer.writeFeatures("caf\u00E9"),
                   failsWith(UFOError(UFOError::cannotConvertValue)));
    EXPECT_THROW(writer.writeGroups({{"bell\a", {}}}), EncodingError);
    // Both refusals must come before the old file is replaced.
    EXPECT_EQ(source.read("features.fea"), "plain");
    EXPECT_EQ(UFOReader(source.path()).readGroups(), (Groups{{"plain", {}}}));
}

TEST(UFOWriter, NoLayerIsWrittenThroughALinkThatLeadsOutOfTheSource) {
    const Source outside;
    // The name begins with "Font.ufo", so comparing paths as plain text would take this directory
    // for one inside the source.
    outside.setGlyphs({{"a", "<note/>"}}, "Font.ufo2");
    outside.setGlyphs({{"a", "<note/>"}}, ".");
    const UFOWriter writer(outside / "Font.ufo", version2, "me");
    // This link lies within the source but leads out of it, so following just one step of "glyphs"
    // is not enough.
    fs::create_directory_symlink("../Font.ufo2", outside / "Font.ufo/hop");

    for (const fs::path& target : {fs::path("../Font.ufo2"), {".."}, {"hop"}, outside.path()}) {
        SCOPED_TRACE(target);
        outside.remove("Font.ufo/glyphs");
        fs::create_directory_symlink(target, outside / "Font.ufo/glyphs");
        const std::string contents = outside.read("Font.ufo/glyphs/contents.plist");
        // The layer is opened through the writer, the reader and a bare path. The odd ending of
        // that path would hide the link from a check that strips a single slash.
        for (GlyphSet layer : {writer.glyphSet(), UFOReader(writer.url()).glyphSet(),
                               GlyphSet(outside / "Font.ufo/glyphs/.//", version2)}) {
            const auto refused = failsOnFile("link that leads out");
            EXPECT_FAILURE(layer.writeGlyph("a", {}, [](PointPen&) {}), refused);
            EXPECT_FAILURE(layer.writeGlyph("new", {}, [](PointPen&) {}), refused);
            EXPECT_FAILURE(layer.writeContents(), refused);
            // A refused write leaves the set's own contents alone, so "new" is not added, and
            // reading through the link still works.
            EXPECT_EQ(layer.contents().size(), 1);
            EXPECT_EQ(textOf(layer.glif("a")), "<glyph><note/></glyph>");
        }
        EXPECT_EQ(outside.read("Font.ufo/glyphs/contents.plist"), contents);
    }
}

TEST(UFOWriter, WritesThroughALinkToTheSourceAndOneWithinIt) {
    const Source source;
    fs::create_directory(source / "store");
    fs::rename(source / "glyphs", source / "store/layer");
    // The target is absolute but lies inside the source, so writing is allowed.
    fs::create_directory_symlink(source / "store/layer", source / "glyphs");
    const Folder elsewhere;
    // The source itself is reached through a link from elsewhere. Its real location has to be the
    // base for the check, or the layer would seem to lie outside.
    fs::create_directory_symlink(source.path(), elsewhere / "Link.ufo");

    GlyphSet layer = UFOWriter(elsewhere / "Link.ufo", version3, "me").glyphSet();
    layer.writeGlyph("a", {}, [](PointPen&) {});
    layer.writeContents();
    // Opens the layer by its real path, which shows that the glyph arrived there and that the link
    // was not replaced.
    EXPECT_TRUE(GlyphSet(source / "store/layer/", version3).contents().contains("a"));
}
