/*
 * Writes small font sources to disk and checks which glyphs each preview size lists, and what
 * becomes of glyphs that fail or cost too much to read. `select` writes a layer and a lib, loads
 * them and returns the chosen lines as text by way of `names`. The lib has to be written before
 * the model is made, whereas glyphs are read at each request.
 */
#include <Helpers/Outlines.h>
#include <Helpers/Source.h>
#include <Shared/PreviewLimits.h>
#include <Shared/UFO.h>

#include <gtest/gtest.h>

using namespace Quillary;
using enum PreviewSize;

namespace {

/// The names of the lines: "[A B][][C]".
std::string names(const UFO::GlyphLines& lines) {
    std::string text;
    for (const UFO::GlyphLine& line : lines) {
        text += '[';
        for (const UFO::Glyph& glyph : line) {
            text.append(text.ends_with('[') ? "" : " ").append(glyph.name.spelling());
        }
        text += ']';
    }
    return text;
}

std::string select(PreviewSize size, const std::string& lib,
                   const std::vector<std::string>& layer) {
    std::map<std::string, std::string> glyphs;
    for (const std::string& name : layer) {
        glyphs[name] = "";
    }
    const Source source;
    source.setGlyphs(glyphs);
    source.setLib(lib);
    return names(UFO(source.path()).glyphs(size, {}));
}

std::string list(const std::string& size, const std::vector<std::string>& names) {
    return Xml::listEntry("corvantide.preview." + size, names);
}

} // namespace

TEST(GlyphLines, TheLibChoosesTheNames) {
    const std::string order = Xml::listEntry("public.glyphOrder", {"c", "a"});
    // An array with anything but strings in it is passed over as a whole; its strings are not
    // picked out.
    const std::string mixed = "<string>b</string><integer>1</integer>";
    // Empty strings part the lines of a list, and leading, repeated and trailing ones add no line.
    // A line without a match stays as an empty one so long as another line matches. When none
    // does, the layer's sorted names step in: four entries, the empty one counted, give [A B a b].
    // An empty small list selects nothing, but an empty large list gives way to the glyph order.
    const std::vector<std::tuple<PreviewSize, std::string, const char*>> cases{
        {small, order + list("medium", {"b"}), "[A a]"},
        {small, list("small", {"c", "c"}), "[c c]"},
        {small, list("small", {}), ""},
        {small, Xml::entry("corvantide.preview.small", "array", mixed), "[A a]"},
        {medium, list("medium", {"", "A", "", "", "B", ""}), "[A][B]"},
        {medium, list("medium", {"X", "", "A", "Y"}), "[][A]"},
        {medium, list("medium", {"X", "Y", "", "Z"}), "[A B a b]"},
        {medium, Xml::entry("corvantide.preview.medium", "string", "c"), "[A B][a b c][]"},
        {large, order + list("large", {"b", "", "B"}), "[b][B]"},
        {large, order + list("large", {}), "[c a]"},
        {large, Xml::listEntry("public.glyphOrder", {}), ""},
        {large, Xml::entry("public.glyphOrder", "array", mixed), "[A B a b c]"},
        {large, "", "[A B a b c]"},
    };
    for (const auto& [size, lib, expected] : cases) {
        EXPECT_EQ(select(size, lib, {"c", "b", "a", "B", "A"}), expected) << lib;
    }
}

TEST(GlyphLines, TheBuiltInListsGiveWayOnlyWhenNothingMatches) {
    EXPECT_EQ(select(small, "", {"a", "b"}), "[a]");
    // Neither A nor a exists, so the first two names in sorted order stand in.
    EXPECT_EQ(select(small, "", {"z", "_", ".notdef"}), "[.notdef _]");
    EXPECT_EQ(select(small, "", {}), "");

    const UFO sample(SAMPLE);
    EXPECT_EQ(names(sample.glyphs(medium, {})),
              "[A B C D E F G H I J K L M N O P Q R S T U V W X Y Z]"
              "[a b c d e f g h i j k l m n o p q r s t u v w x y z]"
              "[one two three four five six seven eight nine zero]");
}

TEST(GlyphLines, AListedNameMatchesAnyEquivalentAndKeepsItsSpelling) {
    // The list spells the name as e with a combining accent, the layer as one character.
    EXPECT_EQ(select(small, list("small", {"e\u0301"}), {"a", "\u00E9"}), "[e\u0301]");
}

TEST(GlyphLines, AGlyphThatFailsKeepsItsPlaceAndWhatWasRead) {
    const Source source;
    // The advance and the contour come before the component that fails, so both survive.
    source.setGlyphs(
        {{"broken", Xml::advance("300") + Xml::outline(Xml::contour("0 0 line, 1 1 line") +
                                                       Xml::component("unknown"))},
         {"missing", Xml::advance("400")},
         {"sound", Xml::advance("500")}});
    // The layer still lists this glyph, but its advance of 400 can no longer be read, so the width
    // is 0.
    source.remove("glyphs/missing.glif");

    const UFO::GlyphLine line = UFO(source.path()).glyphs(large, {}).at(0);
    ASSERT_EQ(line.size(), 3);
    EXPECT_EQ(line[0].width, 300);
    EXPECT_EQ(describe(*line[0].path), "M 0,0 L 1,1 L 0,0");
    EXPECT_EQ(line[1], (UFO::Glyph{"missing", 0}));
    EXPECT_EQ(line[2], (UFO::Glyph{"sound", 500}));
}

TEST(GlyphLines, EachRequestReadsTheNamedLayerAfresh) {
    const Source source;
    source.setLayers({{"front", "glyphs"}, {"back", "glyphs.back"}});
    const UFO ufo(source.path());
    source.setGlyphs({{"f", ""}});
    EXPECT_EQ(names(ufo.glyphs(large, "back")), "");
    source.setGlyphs({{"b", ""}}, "glyphs.back");
    EXPECT_EQ(names(ufo.glyphs(large, "back")), "[b]");
    EXPECT_EQ(names(ufo.glyphs(large, {})), "[f]");
}

TEST(GlyphLines, AGlyphThatReadsTooMuchIsCutShortAndTheNextIsNot) {
    const std::string heavy =
        Xml::element("note", std::string(PreviewLimits::glyphBytes * 2 / 5, 'x')) +
        Xml::outline(Xml::contour("0 0 line, 1 1 line"));
    const Source source;
    // Each `b` takes just over two fifths of the limit, so two of the 100 components fit and give
    // 2 × 3 points. The count starts over for the next glyph.
    source.setGlyphs({{"a", Xml::outline(Xml::repeat(Xml::component("b"), 100))}, {"b", heavy}});
    const UFO::GlyphLine line = UFO(source.path()).glyphs(large, {}).at(0);
    EXPECT_EQ(line.at(0).path->points().size(), 6);
    EXPECT_EQ(line.at(1).path->points().size(), 3);
}

TEST(GlyphLines, AFontOfManyIntricateGlyphsIsOutlinedToItsEnd) {
#ifdef SANITIZED
    GTEST_SKIP() << "the sanitizers could use up the reading time";
#endif
    const Source source;
    // Points without a type are off-curve: the contour becomes one move and 300 quadratic curves
    // of two points, 601 in all.
    source.setGlyphs({{"a", Xml::outline(Xml::element("contour", Xml::repeat("<point/>", 300)))}});
    source.setLib(list("large", std::vector<std::string>(30'000, "a")));
    const UFO::GlyphLine line = UFO(source.path()).glyphs(large, {}).at(0);
    EXPECT_EQ(line.at(29'999).path->points().size(), 601);
}
