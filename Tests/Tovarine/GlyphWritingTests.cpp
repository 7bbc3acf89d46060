/*
 * Checks writing glyphs: the exact XML, the choice of file names, and what stays on disk when a
 * write is refused or fails. Glyphs go through one set on a temporary folder, which writes each
 * file at once but the contents file only on request. The set also tracks which file names are
 * taken, follows a client's edits to its contents, and refuses to write while the contents file on
 * disk could not be loaded.
 */
#include <Helpers/Failures.h>
#include <Helpers/Outlines.h>
#include <Helpers/Source.h>
#include <Tovarine/GlyphSet.h>

#include <sys/resource.h>

#include <csignal>

using namespace Tovarine;
using namespace std::literals;
using enum SegmentType;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

void drawNothing(PointPen&) {}

struct GlyphWriting : testing::Test {
    /// Writes an empty glyph, and gives the name of its file.
    std::string write(const Name& glyphName) {
        glyphSet.writeGlyph(glyphName, {}, drawNothing);
        // The name is looked up in the contents because the set chooses it and may have to avoid a
        // clash.
        return *glyphSet.contents().find(glyphName);
    }

    Folder folder;
    GlyphSet glyphSet{folder / "", UFOFormatVersion::version3};
};

} // namespace

TEST_F(GlyphWriting, WritesTheAdvanceAndTheOutlineAlone) {
    const Glyph glyph{.width = 500, .height = 0, .unicodes = {{U'A'}}, .note = "dropped"};
    glyphSet.writeGlyph("A", glyph, [](PointPen& pen) {
        pen.beginPath("dropped");
        pen.addPoint({123.4567, 1e6}, line, false, "start", "p1");
        // The component is drawn while a path is open. It comes out ahead of the contour, which is
        // written only when its path ends.
        pen.addComponent("b", {2, 0, 0, 2, 10, 0}, "dropped");
        pen.addPoint({1, 2}, offCurve, false, {}, {});
        pen.addPoint({-0.5, 4}, qCurve, true, {}, {});
        pen.endPath();
        pen.addComponent("c", {1, 3, 4, 1, 0, 6}, {});
        // This path is not ended, so no contour is written for it.
        pen.beginPath({});
    });
    // Numbers keep six significant digits, so 123.4567 becomes 123.457. Values equal to their
    // default are left out, as are the height of 0 and the identifiers of the contour and
    // component; the point keeps its own.
    EXPECT_EQ(folder.read("A_.glif"), R"(<?xml version="1.0" encoding="UTF-8"?>
<glyph name="A" format="2">
  <advance width="500"/>
  <outline>
    <component base="b" xScale="2" yScale="2" xOffset="10"/>
    <contour>
      <point x="123.457" y="1e+06" type="line" name="start" identifier="p1"/>
      <point x="1" y="2"/>
      <point x="-0.5" y="4" type="qcurve" smooth="yes"/>
    </contour>
    <component base="c" xyScale="3" yxScale="4" yOffset="6"/>
  </outline>
</glyph>
)");
    EXPECT_THAT(folder.list(), ElementsAre("A_.glif"));
}

TEST_F(GlyphWriting, EarlierSourcesGetFormat1AndTheAdvanceIsOptional) {
    GlyphSet earlier(folder / "", UFOFormatVersion::version2);
    earlier.writeGlyph("", {}, drawNothing);
    // An empty glyph name is allowed and leaves only the extension as the file name.
    EXPECT_THAT(folder.read(".glif"), HasSubstr("<glyph name=\"\" format=\"1\">\n  <outline/>"));
    earlier.writeGlyph("", Glyph{.height = 700}, drawNothing);
    EXPECT_THAT(folder.read(".glif"), HasSubstr("<advance height=\"700\"/>"));
}

TEST_F(GlyphWriting, TextReadsBackUnchanged) {
    // An XML parser turns raw tabs and line breaks in an attribute into spaces, so they survive
    // the round trip only if they are written as character references.
    const std::string text = " a\t\"'<&>\r\n  \u00E9 ";
    glyphSet.writeGlyph(text, {}, [&](PointPen& pen) { pen.addComponent(text, {}, {}); });
    // The second set finds the glyph through the contents file, which writing a glyph does not
    // update.
    glyphSet.writeContents();
    RecordingPen pen;
    GlyphSet(folder / "", UFOFormatVersion::version3).readGlyph(text, pen);
    EXPECT_THAT(pen.calls(), HasSubstr(text));
}

TEST_F(GlyphWriting, ARefusedWriteChangesNothing) {
    const std::string earlier = folder.read(write("old"));
    // A refused write must neither touch the file of a known glyph nor leave an entry for a new
    // one, so each failure is tried with both.
    for (const char* name : {"old", "new"}) {
        // An advance whose only value is 0 is refused, while the width of 500 with a height of 0
        // in an earlier test is written without the height.
        EXPECT_FAILURE(glyphSet.writeGlyph(name, Glyph{.width = 0}, drawNothing),
                       failsWith(UFOError(UFOError::advanceValueMissing)));
        EXPECT_FAILURE(glyphSet.writeGlyph(name, {}, [](PointPen& pen) { pen.endPath(); }),
                       failsWith(UFOError(UFOError::pathNotBegun)));
        EXPECT_THROW(
            glyphSet.writeGlyph(name, {}, [](PointPen& pen) { pen.addComponent("a\0"s, {}, {}); }),
            EncodingError);
    }
    EXPECT_THROW(write("\xFF"), EncodingError);
    EXPECT_EQ(glyphSet.contents().size(), 1);

    // The entry points into the same folder, but it is not a plain file name, so it is refused as
    // not found.
    glyphSet.contents().set("astray", "./astray.glif");
    EXPECT_FAILURE(write("astray"), failsWith(UFOError(UFOError::glyphNameNotFound)));
    EXPECT_THAT(folder.list(), ElementsAre("old.glif"));
    EXPECT_EQ(folder.read("old.glif"), earlier);
}

TEST_F(GlyphWriting, AWriteThatFailsPartWayLeavesTheEarlierFileAndNoLitter) {
    const std::string earlier = folder.read(write("a"));
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // The XML declaration alone takes 38 bytes, so a limit of 20 stops the write part way.
    const rlimit tight{20, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the write fails with an error
    // that can be checked.
    std::signal(SIGXFSZ, SIG_IGN);

    // The cause is kept and checked later, since the limit holds for the whole process and would
    // also hit files written by the test framework.
    std::optional<std::errc> cause;
    ::setrlimit(RLIMIT_FSIZE, &tight);
    try {
        glyphSet.writeGlyph("a", Glyph{.width = 1}, drawNothing);
    } catch (const FileError& error) {
        cause = error.cause();
    }
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(cause, std::errc::file_too_large);
    EXPECT_EQ(folder.read("a.glif"), earlier);
    EXPECT_THAT(folder.list(), ElementsAre("a.glif"));
}

TEST_F(GlyphWriting, ClashingNamesGetFilesOfTheirOwn) {
    // Names clash when they differ only in case or in how accents are composed. "a/b" finds a_b
    // and a_b_1 taken and gets 2, then keeps it when written again. The number runs on through the
    // set instead of restarting for each name, so the next clashes get 3, 4 and 5.
    EXPECT_EQ(write("a_b_1"), "a_b_1.glif");
    EXPECT_EQ(write("a b"), "a_b.glif");
    EXPECT_EQ(write("a/b"), "a_b_2.glif");
    EXPECT_EQ(write("Ab"), "A_b_3.glif");
    EXPECT_EQ(write("a/b"), "a_b_2.glif");
    EXPECT_EQ(write("\u00C9"), "\u00C9_.glif");
    EXPECT_EQ(write("e\u0301_"), "e\u0301__4.glif");

    // Here the limit is 255 bytes: 124 letters of two bytes, "a_" and ".glif" fill it exactly. For
    // the second name the stem is cut by two bytes to make room for "_5".
    const std::string stem = Xml::repeat("\u00E9", 124);
    EXPECT_EQ(write(stem + "a?"), stem + "a_.glif");
    EXPECT_EQ(write(stem + "a*"), stem + "_5.glif");
}

TEST_F(GlyphWriting, ClashesFollowAClientsEditsToTheContents) {
    write("first");
    glyphSet.contents().set("listed", "B.GLIF");
    glyphSet.contents().set("twin", "b.glif");
    // Two entries claimed the same name apart from case. Removing one must not free it while the
    // other still holds it, so b has to take b_1.glif.
    glyphSet.contents().erase("twin");
    EXPECT_EQ(write("b"), "b_1.glif");
    EXPECT_EQ(write("listed"), "B.GLIF");

    glyphSet.contents().set("listed", "FIRST.glif");
    // An entry the client has set is used as it stands, even if it differs from another only in
    // case. Only the identical name is refused, which protects the first glyph's file.
    EXPECT_EQ(write("listed"), "FIRST.glif");
    glyphSet.contents().set("listed", "first.glif");
    EXPECT_FAILURE(write("listed"), failsOnFile("Another glyph"));
    EXPECT_THAT(folder.read("first.glif"), HasSubstr("name=\"first\""));

    glyphSet.contents().set("listed", "c.glif");
    // Moving the entry to c.glif released B.GLIF, so b.glif is free again, and c.glif is now
    // taken.
    EXPECT_EQ(write("b."), "b.glif");
    EXPECT_NE(write("c"), "c.glif");

    // Replacing the whole map must renew the record of taken names as well.
    glyphSet.contents() = GlyphMap(GlyphMap::Entries{{"other", "d.glif"}});
    EXPECT_NE(write("d"), "d.glif");
}

TEST_F(GlyphWriting, NothingIsWrittenBesideContentsThatCouldNotBeLoaded) {
    const auto expectRefusal = [&](const std::string& cause) {
        // Opening the set does not throw. The failure is remembered and comes out at the first
        // write, naming both the file and the cause; writing anyway could replace entries that
        // were never read.
        glyphSet = GlyphSet(folder / "", UFOFormatVersion::version3);
        const auto refused = testing::AllOf(failsOnFile("contents.plist"), failsOnFile(cause));
        EXPECT_FAILURE(write("a"), refused);
        EXPECT_FAILURE(glyphSet.writeContents(), refused);
        EXPECT_TRUE(glyphSet.contents().empty());
        EXPECT_THAT(folder.list(), ElementsAre("contents.plist"));
    };
    const std::vector<std::pair<std::string, const char*>> cases{
        {Xml::plist("<dict>\n<<<<<<< ours\n</dict>"), "malformed XML"},
        {"<plist><dict><key>a</ke", "malformed XML"},
        {"bplist00", "malformed XML"},
        {Xml::plist(Xml::element("dict", Xml::entry("b", "integer", "1"))), "b: expected a text"},
    };
    for (const auto& [file, cause] : cases) {
        folder.write("contents.plist", file);
        expectRefusal(cause);
        EXPECT_EQ(folder.read("contents.plist"), file);
    }
    folder.remove("contents.plist");
    // A link without a target is not the same as having no contents file: an entry exists but
    // cannot be read, so writing is refused.
    fs::create_symlink("unmounted", folder / "contents.plist");
    expectRefusal("No such file");
}

TEST_F(GlyphWriting, GoesOnOnceTheContentsAreReloadedOrRemoved) {
    const auto spoil = [&] {
        folder.write("contents.plist", "spoiled");
        // The rebuild keeps the entries already in memory but blocks writing until the file loads
        // again or is gone.
        glyphSet.rebuildContents();
        EXPECT_THROW(write("a"), FileError);
    };
    spoil();
    folder.write("contents.plist",
                 Xml::plist(Xml::element("dict", Xml::entry("other", "string", "a.glif"))));
    EXPECT_THROW(glyphSet.writeContents(), FileError) << "the set has not seen the mended file";
    glyphSet.rebuildContents();
    // The reloaded contents give a.glif to another glyph, so this one must take a new name.
    EXPECT_EQ(write("a"), "a_1.glif");

    spoil();
    folder.remove("contents.plist");
    // No rebuild is needed once the bad file is gone. The second round shows that the contents
    // file the set has just written does not block it.
    for (const char* name : {"b", "c"}) {
        write(name);
        glyphSet.writeContents();
    }
    // Entries held in memory outlived the spoiled file: other and a are saved along with b and c.
    EXPECT_EQ(GlyphSet(folder / "", UFOFormatVersion::version3).contents().size(), 4);
}
