/*
 * Checks the glyph set as a view of a folder: how it loads, keeps, edits and writes the contents
 * that map glyph names to files, and how it fetches a file and its modification time. A set works
 * on its own copy in memory, so the tests open a second set on the same source to see what is
 * really on disk.
 */
#include <Helpers/Failures.h>
#include <Helpers/Source.h>
#include <Tovarine/GlyphSet.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Tovarine;
using namespace std::literals;

namespace {

GlyphSet open(const Source& source) {
    // The path must end in a slash, as the next test shows, or the constructor throws.
    return {source / "glyphs/", UFOFormatVersion::version3};
}

} // namespace

TEST(GlyphSet, NeedsTheDirectoryMarkAndNothingOnDisk) {
    const Source source;
    EXPECT_FAILURE(GlyphSet(source / "glyphs", UFOFormatVersion::version3),
                   failsWith(UFOError(UFOError::notDirectoryPath)));
    // A folder that does not exist is no error; the set simply starts empty.
    EXPECT_TRUE(GlyphSet(source / "nothing/", UFOFormatVersion::version3).contents().empty());
}

TEST(GlyphSet, OneBadEntryMakesTheWholeContentsFileIgnored) {
    const Source source;
    source.setGlyphs({{"a", ""}});
    GlyphSet glyphSet = open(source);
    source.writePlist("glyphs/contents.plist",
                      Xml::element("dict", Xml::entry("b", "string", "b.glif") +
                                               Xml::entry("c", "integer", "1")));
    EXPECT_TRUE(open(source).contents().empty());
    // A rebuild that meets a bad file keeps the entries already held, whereas a set opened on that
    // file starts empty. Once the file is good again, a rebuild replaces the entries altogether.
    glyphSet.rebuildContents();
    EXPECT_EQ(glyphSet.contents().entries(), (GlyphMap::Entries{{"a", "a.glif"}}));

    source.setGlyphs({{"d", ""}});
    glyphSet.rebuildContents();
    EXPECT_EQ(glyphSet.contents().entries(), (GlyphMap::Entries{{"d", "d.glif"}}));
}

TEST(GlyphSet, EditedContentsReachTheDiskOnlyWhenWritten) {
    const Source source;
    source.setGlyphs({{"a", ""}, {"b", ""}});
    GlyphSet glyphSet = open(source);
    glyphSet.contents().erase("a");
    // An entry can name a file that does not exist; writing the contents does not check for it.
    glyphSet.contents().set("c", "see.glif");
    EXPECT_TRUE(open(source).contents().contains("a"));

    glyphSet.writeContents();
    EXPECT_EQ(open(source).contents().entries(),
              (GlyphMap::Entries{{"b", "b.glif"}, {"c", "see.glif"}}));
}

TEST(GlyphSet, FetchesAFileAndItsTimeByAnySpellingOfTheName) {
    const Source source;
    source.setGlyphs({{"\u00E9", "<note/>"}});
    // The first time is the last access and the second the last modification. 5,000,000
    // nanoseconds are the 5 ms expected below, so fractions of a second must not be lost.
    const std::array<timespec, 2> times{{{0, 0}, {1000, 5'000'000}}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (source / "glyphs/\u00E9.glif").c_str(), times.data(), 0), 0);

    const GlyphSet glyphSet = open(source);
    // The name was listed with a composed é and is looked up as e plus a combining accent, so
    // names match by canonical equivalence and not by bytes.
    EXPECT_EQ(textOf(glyphSet.glif("e\u0301")), "<glyph><note/></glyph>");
    EXPECT_EQ(glyphSet.glifModificationTime("e\u0301").time_since_epoch(), 1000s + 5ms);
}

TEST(GlyphSet, ATimeBeyondTheClocksRangeIsClamped) {
    const Source source;
    source.setGlyphs({{"a", ""}});
    const std::string file = source / "glyphs/a.glif";
    // With a clock that counts nanoseconds in 64 bits, 10,000,000,000 seconds would need 10^19
    // ticks, more than the maximum of about 9.2 × 10^18. Converting without a check would
    // overflow.
    const timespec late{10'000'000'000, 0}; // In the year 2286.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), std::array{late, late}.data(), 0), 0);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // Some file systems store a narrower range of dates. Reading the time back first keeps their
    // limit from looking like a fault in the clamping.
    if (status.st_mtim.tv_sec != late.tv_sec) {
        GTEST_SKIP() << "this file system cannot hold the date";
    }
    EXPECT_EQ(open(source).glifModificationTime("a"), std::chrono::system_clock::time_point::max());
}

TEST(GlyphSet, FetchesOnlyListedPlainNames) {
    const Source source;
    GlyphSet glyphSet = open(source);
    // A listed name must be a plain file name. As a C string the third would end at the zero byte
    // and open contents.plist. Such entries are reported as if the glyph were not listed, while a
    // plain name without a file is a file error.
    glyphSet.contents() = GlyphMap({{"up", "../metainfo.plist"},
                                    {"absolute", source / "metainfo.plist"},
                                    {"nul", "contents.plist\0.glif"s},
                                    {"gone", "gone.glif"}});
    const auto notFound = failsWith(UFOError(UFOError::glyphNameNotFound));
    for (const char* name : {"unlisted", "up", "absolute", "nul"}) {
        EXPECT_FAILURE(glyphSet.glif(name), notFound) << name;
        EXPECT_FAILURE(glyphSet.glifModificationTime(name), notFound) << name;
    }
    EXPECT_FAILURE(glyphSet.glif("gone"), failsOnFile("gone.glif"));
    EXPECT_FAILURE(glyphSet.glifModificationTime("gone"), failsOnFile("gone.glif"));
}

TEST(GlyphSet, TheIdleOperationsTouchNothing) {
    const Source source;
    source.setGlyphs({{"a", ""}});
    GlyphSet glyphSet = open(source);
    // Deleting a glyph, writing the layer info and asking for the reverse contents do nothing, so
    // neither the entry nor the files may change.
    glyphSet.deleteGlyph("a");
    glyphSet.writeLayerInfo();
    EXPECT_TRUE(glyphSet.contents().contains("a"));
    EXPECT_TRUE(glyphSet.reverseContents().empty());
    EXPECT_THAT(source.list("glyphs"), testing::ElementsAre("a.glif", "contents.plist"));
}
