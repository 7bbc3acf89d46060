/*
 * Checks the XML property list reader and writer, separately and as a round trip. Input is built
 * as text, wrapped where a test needs just one value, and compared with PropertyList values.
 * Malformed input ends in a DecodingError, and values that XML cannot carry end in an
 * EncodingError. The round trip relies on the deep, kind-aware equality tested at the end.
 */
#include <Helpers/Failures.h>
#include <Helpers/Source.h>
#include <Tovarine/Support/Limits.h>
#include <Tovarine/Support/PropertyList.h>

#include <cmath>

using namespace Tovarine;
using namespace std::literals;

namespace {

constexpr auto dataCorrupted = DecodingError::Kind::dataCorrupted;

// Wraps a single value as a whole document, so that a case can hold the value alone or, for
// failures, none or several.
PropertyList readValue(std::string_view xml) {
    return readPropertyList(bytesOf(Xml::plist(xml)));
}

// Depth 2 gives two opening tags followed by two closing ones; the innermost array is empty.
std::string nestedArrays(std::size_t depth) {
    return Xml::repeat("<array>", depth) + Xml::repeat("</array>", depth);
}

} // namespace

TEST(PropertyList, ReadsEveryKind) {
    // Text keeps its spaces, while numbers and data ignore surrounding white space. A comment
    // inside a string vanishes, and CDATA is taken literally. Parts missing from a date start at
    // their lowest value, so 1970-02Z is 31 days after the epoch. Of two equal keys the last wins.
    const std::vector<std::pair<const char*, PropertyList>> cases{
        {"<string/>", ""},
        {"<string> </string>", " "},
        {"<string>a&amp;&lt;&#65;&#x1F600;<!-- c --> <![CDATA[&amp;]]></string>",
         "a&<A\U0001F600 &amp;"},
        {"<string>a&#0;b</string>", "a\0b"s},
        {"<integer> -42\n</integer>", -42},
        {"<integer>-0x10</integer>", -16},
        {"<real>1</real>", 1.0},
        {"<real>-infinity</real>", -HUGE_VAL},
        {"<true/>", true},
        {"<false></false>", false},
        {"<date>2001-09-09T01:46:40Z</date>", Date(1'000'000'000s)},
        {"<date>1970-02Z</date>", Date(31 * 24h)},
        {"<data>\n\tUXVp\n\tbGw=\n</data>", bytesOf("Quill")},
        {"<array> <true/> <array/> </array>", Array{true, Array{}}},
        {"<dict><key>a</key><true/><key>a</key><false/></dict>", Dictionary{{"a", false}}},
    };
    for (const auto& [xml, value] : cases) {
        EXPECT_EQ(readValue(xml), value) << xml;
    }
}

TEST(PropertyList, KeepsUnsigned64BitIntegersExactly) {
    // These values exceed the signed range, so passing them through std::int64_t or a double would
    // change them. Signs and hexadecimal are accepted on reading, but the output is plain decimal.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"9223372036854775808", "9223372036854775808"},
        {"+18446744073709551615", "18446744073709551615"},
        {"0xFFFFFFFFFFFFFFFE", "18446744073709551614"},
    };
    for (const auto& [stored, written] : cases) {
        const Bytes file = writePropertyList(readValue(Xml::element("integer", stored)));
        EXPECT_THAT(textOf(file), testing::HasSubstr(Xml::element("integer", written)));
    }
    // A value that fits both the signed and the unsigned type must compare equal however it was
    // supplied.
    EXPECT_EQ(readValue("<integer>9223372036854775807</integer>"), std::uint64_t{INT64_MAX});
}

TEST(PropertyList, RefusesWhatIsMalformed) {
    // Numeric cases sit just past a limit: 18446744073709551616 and 0x10000000000000000 are both
    // 2^64, and -9223372036854775809 is one below the signed minimum. 1e999 overflows and is
    // refused, although a written infinity is allowed. "QUJDR" leaves one base64 character over,
    // which holds six bits and so no whole byte.
    for (const char* xml : {"",
                            "<true/><true/>",
                            "<colour/>",
                            "<true>yes</true>",
                            "<array>",
                            "<integer/>",
                            "<integer>abc</integer>",
                            "<integer>1.5</integer>",
                            "<integer>18446744073709551616</integer>",
                            "<integer>0x10000000000000000</integer>",
                            "<integer>-9223372036854775809</integer>",
                            "<integer>0x-1</integer>",
                            "<real>1,5</real>",
                            "<real>1e999</real>",
                            "<real>1&#0;2</real>",
                            "<date>2026-02-30T00:00:00Z</date>",
                            "<date>2026-01-01T24:00:00Z</date>",
                            "<date>2026-01-01T00:00:00:00Z</date>",
                            "<date>today</date>",
                            "<data>!!!!</data>",
                            "<data>QUJDR</data>",
                            "<string>\xFF</string>",
                            "<string>&#xD800;</string>",
                            "<string>&amp</string>",
                            "<string><b/></string>",
                            "<array>text</array>",
                            "<dict><key>a</key></dict>",
                            "<dict><true/><true/></dict>"}) {
        EXPECT_FAILURE(readValue(xml), failsDecoding(dataCorrupted)) << xml;
    }
    // Here the document itself is wrong: empty, in binary form, with another root, or with a
    // second root.
    for (const char* file :
         {"", "bplist00", "<html><true/></html>", "<plist><true/></plist><plist/>"}) {
        EXPECT_FAILURE(readPropertyList(bytesOf(file)), failsDecoding(dataCorrupted)) << file;
    }
    EXPECT_FAILURE(readValue("<dict><key>size</key><real>big</real></dict>"),
                   failsDecoding(dataCorrupted, "size"));
}

TEST(PropertyList, AnErrorQuotesOnlyTheStartOfALongName) {
    const std::string name = Xml::repeat("\u4E00", 10'000);
    // Each character takes three bytes, so the quoted start is 99 bytes long and ends on a whole
    // character. The same cut applies to the key and to the element name.
    const std::string start = Xml::repeat("\u4E00", 33) + "\u2026";
    EXPECT_FAILURE(readValue(Xml::element("dict", Xml::entry(name, name, ""))),
                   testing::ThrowsMessage<DecodingError>(start + ": unexpected <" + start + ">"));
}

TEST(PropertyList, ExpandsNoDeclaredEntity) {
    for (const std::string entity : {"'text'", "SYSTEM 'file:///etc/passwd'"}) {
        // Even a harmless internal entity is an error here, unlike in glyph files, where such
        // entities are expanded.
        const std::string file =
            "<!DOCTYPE plist [<!ENTITY e " + entity + ">]><plist><string>&e;</string></plist>";
        EXPECT_FAILURE(readPropertyList(bytesOf(file)), failsDecoding(dataCorrupted, "entity"));
    }
}

TEST(PropertyList, NestingIsBoundedBothWays) {
    // The greatest allowed depth passes in both directions. One dictionary around it is a level
    // too many for the writer.
    const PropertyList deepest = readValue(nestedArrays(Limits::propertyListDepth));
    EXPECT_EQ(readPropertyList(writePropertyList(deepest)), deepest);
    EXPECT_THROW(writePropertyList(Dictionary{{"deeper", deepest}}), EncodingError);
    // Nesting this deep has to end in an ordinary error rather than exhaust the stack.
    EXPECT_FAILURE(readValue(nestedArrays(200'000)), failsDecoding(dataCorrupted, "nested"));
}

TEST(PropertyList, WhatIsWrittenReadsBackEqual) {
    // XML parsers turn a literal \r\n into \n, so carriage returns survive only if written as
    // references. The data values of zero, one, two and three bytes cover every base64 padding.
    // NaN is included, so equality must treat it as equal to itself.
    const PropertyList list = Dictionary{
        {" key\t<&>\r\n", Array{"", " ", "\r\n\t\"'", "]]>", "\u00E9\U0001F600"}},
        {"", Array{INT64_MIN, INT64_MAX, 1.0, 0.1, 1e300, HUGE_VAL, std::nan("")}},
        {"data", Array{Bytes(), bytesOf("\xFF"), bytesOf("\0\x80"sv), bytesOf("abc")}},
        {"rest", Array{true, false, Date(-1s), Array{}, Dictionary{}}},
    };
    EXPECT_EQ(readPropertyList(writePropertyList(list)), list);
}

TEST(PropertyList, WritesKeysSortedAndAsSpelled) {
    // The accented key sorts by its composed form, U+00E9, after "z", yet is written decomposed as
    // it was given.
    const Bytes file = writePropertyList(Dictionary{{"e\u0301", 1.0}, {"z", 1}, {"A", Array{}}});
    EXPECT_THAT(std::string(textOf(file)), testing::EndsWith("<plist version=\"1.0\">\n"
                                                             "  <dict>\n"
                                                             "    <key>A</key>\n"
                                                             "    <array/>\n"
                                                             "    <key>z</key>\n"
                                                             "    <integer>1</integer>\n"
                                                             "    <key>e\u0301</key>\n"
                                                             "    <real>1</real>\n"
                                                             "  </dict>\n"
                                                             "</plist>\n"));
}

TEST(PropertyList, WritesAnEmptyTextWithBothTags) {
    // Text differs from an empty array here, which is written as a single tag.
    const Bytes file = writePropertyList(Dictionary{{"", ""}});
    EXPECT_THAT(textOf(file), testing::HasSubstr("<key></key>\n    <string></string>\n"));
}

TEST(PropertyList, RefusesToWriteWhatXmlCannotHold) {
    // In order: NUL, a control character, a cut-off UTF-8 sequence, an encoded surrogate and a
    // code point XML excludes. Each is tried as a value and as a key, since both end up as text.
    for (const std::string& text : {"\0"s, "\x1B"s, "\xC3"s, "\xED\xA0\x80"s, "\uFFFF"s}) {
        EXPECT_THROW(writePropertyList(text), EncodingError);
        EXPECT_THROW(writePropertyList(Dictionary{{text, 1}}), EncodingError);
    }
    EXPECT_THROW(writePropertyList(Date::max()), EncodingError);
}

TEST(PropertyList, EqualityIsDeepAndByKind) {
    // Puts the leaf inside an array inside a dictionary, so a comparison that stopped at the
    // containers would miss the difference.
    const auto nested = [](const PropertyList& leaf) {
        return PropertyList(Dictionary{{"key", Array{0, leaf}}});
    };
    EXPECT_EQ(nested("\u00E9"), nested("e\u0301"));
    EXPECT_NE(nested("a"), nested("b"));
    EXPECT_NE(nested(1), nested(1.0));
    EXPECT_NE(nested(1), nested(true));
    EXPECT_NE(nested(std::nan("")), nested(0.0));
}
