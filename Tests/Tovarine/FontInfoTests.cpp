/*
 * Checks how font info is decoded, encoded and converted from format 1. Values go from a property
 * list, either a fixture or one written into a temporary source, through the decoder into a
 * record, and are encoded again so that whole dictionaries can be compared. That comparison also
 * catches keys that should have been dropped and numbers of the wrong kind.
 */
#include <Helpers/Failures.h>
#include <Helpers/Source.h>
#include <Tovarine/FontInfoV1.h>
#include <Tovarine/UFOReader.h>

using namespace Tovarine;
using Xml::entry;

namespace {

PropertyList fixture(const std::string& name) {
    return readPropertyList(readFile(FIXTURES + name));
}

FontInfo readInfo(int formatVersion, const std::string& entries) {
    const Source source(formatVersion);
    source.setInfo(entries);
    return UFOReader(source.path()).readInfo();
}

} // namespace

TEST(FontInfo, EveryKeySurvivesWithItsKind) {
    const PropertyList current = fixture("fontinfo-current.plist");
    // Decoding drops unknown keys, so equality after the round trip shows that the record has a
    // field for each key of the fixture.
    EXPECT_EQ(encode(decode<FontInfo>(current)), current);
    const PropertyList format1 = fixture("fontinfo-format1.plist");
    EXPECT_EQ(encode(decode<FontInfoV1>(format1)), format1);
}

TEST(FontInfo, KeepsEmptyValuesWidensIntegersAndDropsUnknownKeys) {
    const Dictionary stored{{"note", ""},
                            {"unitsPerEm", 1000},
                            {"postscriptBlueValues", Array{-10, 0.5}},
                            {"openTypeOS2Type", Array{}},
                            {"FamilyName", 1},
                            {"woffMajorVersion", "any"}};
    // The empty text and the empty array stay, which keeps them distinct from absent keys.
    // Integers in number fields come back as doubles: 1000 as 1000.0.
    const Dictionary written{{"note", ""},
                             {"unitsPerEm", 1000.0},
                             {"postscriptBlueValues", Array{-10.0, 0.5}},
                             {"openTypeOS2Type", Array{}}};
    EXPECT_EQ(encode(decode<FontInfo>(stored)), written);
}

TEST(FontInfo, TheFirstMistypedFieldFailsTheWhole) {
    constexpr auto typeMismatch = DecodingError::Kind::typeMismatch;
    // Both values are mistyped, yet the error names unitsPerEm although ascender comes first here:
    // the record's own field order decides, not the dictionary's.
    EXPECT_FAILURE(decode<FontInfo>(Dictionary{{"ascender", "high"}, {"unitsPerEm", "many"}}),
                   failsDecoding(typeMismatch, "unitsPerEm"));
    EXPECT_FAILURE(decode<FontInfo>(Dictionary{{"postscriptStemSnapH", Array{80, "thick"}}}),
                   failsDecoding(typeMismatch, "postscriptStemSnapH"));
    EXPECT_FAILURE(decode<FontInfo>(Array{}), failsDecoding(typeMismatch));
}

TEST(FontInfo, AVastIntegerFailsOnlyAFieldThatCannotHoldIt) {
    // The value is 2 to the power 63, one more than a signed 64-bit integer can hold. A double
    // holds it exactly, so ascender succeeds, and an unknown key is not examined; only year, an
    // integer field, fails.
    const auto vast = [](const char* key) { return entry(key, "integer", "9223372036854775808"); };
    EXPECT_EQ(readInfo(3, vast("unread") + vast("ascender")).ascender, 0x1p63);
    EXPECT_FAILURE(readInfo(3, vast("year")),
                   failsDecoding(DecodingError::Kind::dataCorrupted, "year"));
}

TEST(FontInfo, EveryFormat1FieldConvertsToItsPlace) {
    const auto format1 = decode<FontInfoV1>(fixture("fontinfo-format1.plist"));
    EXPECT_EQ(encode(FontInfo(format1)), fixture("fontinfo-format1-converted.plist"));
    EXPECT_EQ(encode(FontInfo(FontInfoV1{})), Dictionary{});
}

TEST(FontInfo, AFormat1ValueOutsideItsTableFailsTheConversion) {
    for (const FontInfoV1& info : {FontInfoV1{.fontStyle = 0}, FontInfoV1{.msCharSet = 3},
                                   FontInfoV1{.widthName = "medium (normal)"}}) {
        EXPECT_FAILURE(FontInfo(info), failsWith(UFOError(UFOError::cannotConvertValue)));
    }
}

TEST(FontInfo, TheSourcesFormatChoosesTheKeys) {
    const std::string entries =
        entry("menuName", "string", "Old") + entry("year", "integer", "2026");
    // Each format sees only its own key: format 1 turns menuName into styleMapFamilyName and
    // ignores year, while formats 2 and 3 do the reverse.
    EXPECT_EQ(encode(readInfo(1, entries)), (Dictionary{{"styleMapFamilyName", "Old"}}));
    EXPECT_EQ(encode(readInfo(2, entries)), (Dictionary{{"year", 2026}}));
    EXPECT_EQ(encode(readInfo(3, entries)), (Dictionary{{"year", 2026}}));

    const Source source;
    source.remove("fontinfo.plist");
    EXPECT_FAILURE(UFOReader(source.path()).readInfo(), failsOnFile("fontinfo.plist"));
}
