/*
 * Checks that GLIF files and property lists are decoded from the encoding they are stored in and
 * come out as UTF-8. Helpers build a tiny document around some text; the fixture stores one as
 * glyph a and sends it through the pen and the scans for code points and component references,
 * while the other goes to the property list reader. These routes must agree on the text, so a
 * decoding change that reaches only some of them fails here.
 */
#include <Helpers/Failures.h>
#include <Helpers/Outlines.h>
#include <Helpers/Source.h>
#include <Tovarine/UFOReader.h>

#include <algorithm>

using namespace Tovarine;
using testing::ElementsAre;

namespace {

std::string glif(const std::string& base) {
    return "<g><unicode hex='41'/>" + Xml::outline(Xml::component(base)) + "</g>";
}

std::string plist(const std::string& text) {
    return Xml::element("plist", Xml::element("string", text));
}

std::string declaration(const std::string& label) {
    return "<?xml version='1.0' encoding='" + label + "'?>";
}

/// Latin-1 text in UTF-16 or UTF-32, where `unit` is how that encoding spells a "?".
std::string widened(const std::string& text, std::string_view unit) {
    std::string result;
    for (const char character : text) {
        // Each byte yields one copy of the unit with its ? replaced, so "A" with the unit "?\0"
        // gives "A\0". One byte per unit is enough because a Latin-1 byte equals its code point.
        std::ranges::replace_copy(unit, std::back_inserter(result), '?', character);
    }
    return result;
}

struct Encodings : testing::Test {
    GlyphSet layerOf(const std::string& file) const {
        // The glyph has to be listed before it can be read; the write then replaces its file with
        // the exact bytes under test.
        source.setGlyphs({{"a", ""}});
        source.write("glyphs/a.glif", file);
        return UFOReader(source.path()).glyphSet();
    }

    void expectAllRead(const std::string& glifFile, const std::string& plistFile,
                       const std::string& text) const {
        const GlyphSet layer = layerOf(glifFile);
        RecordingPen pen;
        layer.readGlyph("a", pen);
        EXPECT_EQ(pen.calls(), "{" + text + " 1 0 0 1 0 0}");
        EXPECT_THAT(layer.unicodes().at("a"), ElementsAre(0x41));
        EXPECT_THAT(layer.componentReferences().at("a"), ElementsAre(text));
        EXPECT_EQ(readPropertyList(bytesOf(plistFile)), text);
    }

    Source source;
};

} // namespace

TEST_F(Encodings, TheReaderTheScansAndPropertyListsHonourTheDeclaration) {
    const std::string utf8 = "\u00E9";
    // Each case holds the start of the file, the bytes as stored and the UTF-8 expected. Where the
    // label must be disregarded, the stored bytes are already UTF-8: taking C3 A9 for Latin-1
    // would give two characters instead of one.
    const std::vector<std::array<std::string, 3>> cases{
        {declaration("utf8"), utf8, utf8},
        {declaration("ASCII"), "&#233;", utf8},
        {declaration("latin1"), "\xE9", utf8},
        {declaration("windows-1252"), "\x80\xE9", "\u20AC\u00E9"},
        {declaration("ISO-8859-15"), "\xA4", "\u20AC"},
        {declaration("Shift_JIS"), "\x82\xA0", "\u3042"},
        {"<?xml\nversion=\"1.0\"\tencoding = \"macintosh\" standalone='yes'?>", "\x8E", utf8},
        // Labels that are unknown, cannot be true, or are none.
        {declaration("no-such-encoding"), utf8, utf8},
        {declaration("ASCII"), utf8, utf8},
        {declaration("UTF-16"), utf8, utf8},
        {"\uFEFF" + declaration("latin1"), utf8, utf8},
        {"<?xml version='1.0'?><!-- encoding='latin1' -->", utf8, utf8},
        {"<?xml-model encoding='latin1'?>", utf8, utf8},
    };
    for (const auto& [start, stored, text] : cases) {
        SCOPED_TRACE(start);
        expectAllRead(start + glif(stored), start + plist(stored), text);
    }
}

TEST_F(Encodings, WideEncodingsAreKnownByTheirFirstBytes) {
    using namespace std::literals;
    for (const auto& [unit, mark] : {std::pair("?\0"s, "\xFF\xFE"s),
                                     {"\0?"s, "\xFE\xFF"s},
                                     {"?\0\0\0"s, "\xFF\xFE\0\0"s},
                                     {"\0\0\0?"s, "\0\0\xFE\xFF"s}}) {
        // The byte order mark is optional: the zero bytes around the first "<", line feed or
        // declaration give the width and order away. The UTF-32 mark FF FE 00 00 begins with the
        // UTF-16 mark FF FE, so the longer one has to be considered too.
        for (const std::string& start :
             {mark, ""s, widened("\n", unit), widened(declaration("UTF-16"), unit)}) {
            SCOPED_TRACE(testing::PrintToString(unit) + testing::PrintToString(start));
            expectAllRead(start + widened(glif("\xE9"), unit), start + widened(plist("\xE9"), unit),
                          "\u00E9");
        }
    }
}

TEST_F(Encodings, BytesThatTheEncodingLacksCountAsInvalidUtf8) {
    const std::string start = declaration("Shift_JIS");
    // In Shift_JIS 82 opens a two-byte character, and the "<" after it cannot be the second byte.
    // A property list fails on this, whereas a glyph still reads below and merely loses the
    // component reference.
    EXPECT_FAILURE(readPropertyList(bytesOf(start + plist("\x82"))),
                   failsDecoding(DecodingError::Kind::dataCorrupted, "not valid"));

    const GlyphSet layer = layerOf(start + glif("\x82"));
    NullPen pen;
    EXPECT_NO_THROW(layer.readGlyph("a", pen));
    EXPECT_THAT(layer.unicodes().at("a"), ElementsAre(0x41));
    EXPECT_THAT(layer.componentReferences().at("a"), testing::IsEmpty());
}
