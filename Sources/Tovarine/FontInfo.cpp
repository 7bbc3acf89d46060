/*
 * Ties each member of FontInfo to a dictionary key through one constant table, which both
 * directions of the coding use. Decoding hands the property list and the table to decodeFields,
 * and encoding hands the record and the same table to encodeFields, so a key cannot be spelled one
 * way when read and another when written. A member without a row in the table stays absent after
 * decoding and is left out when encoding, and the compiler does not point this out.
 */
#include <Tovarine/FontInfo.h>
#include <Tovarine/Support/FieldTable.h>

namespace Tovarine {
namespace {

// The member's own name is turned into the key text, so FIELD(year) gives {"year",
// &FontInfo::year}. Renaming a member therefore renames its key in the stored file, while a name
// that FontInfo lacks fails to compile. Field must accept a pointer to each optional type used in
// FontInfo, from texts and numbers to bool and vectors.
#define FIELD(name)                                                                                \
    Field<FontInfo> {                                                                              \
        #name, &FontInfo::name                                                                     \
    }
// The rows follow the order of the members in FontInfo, and this order decides which of several
// wrong values is reported first. The size is written by hand: a new row needs it raised to 95,
// since more rows than the size do not compile.
constexpr std::array<Field<FontInfo>, 94> fields{
    FIELD(familyName),
    FIELD(styleName),
    FIELD(styleMapFamilyName),
    FIELD(styleMapStyleName),
    FIELD(versionMajor),
    FIELD(versionMinor),
    FIELD(year),
    FIELD(copyright),
    FIELD(trademark),
    FIELD(unitsPerEm),
    FIELD(descender),
    FIELD(xHeight),
    FIELD(capHeight),
    FIELD(ascender),
    FIELD(italicAngle),
    FIELD(note),
    FIELD(openTypeHeadCreated),
    FIELD(openTypeHeadLowestRecPPEM),
    FIELD(openTypeHeadFlags),
    FIELD(openTypeHheaAscender),
    FIELD(openTypeHheaDescender),
    FIELD(openTypeHheaLineGap),
    FIELD(openTypeHheaCaretSlopeRise),
    FIELD(openTypeHheaCaretSlopeRun),
    FIELD(openTypeHheaCaretOffset),
    FIELD(openTypeNameDesigner),
    FIELD(openTypeNameDesignerURL),
    FIELD(openTypeNameManufacturer),
    FIELD(openTypeNameManufacturerURL),
    FIELD(openTypeNameLicense),
    FIELD(openTypeNameLicenseURL),
    FIELD(openTypeNameVersion),
    FIELD(openTypeNameUniqueID),
    FIELD(openTypeNameDescription),
    FIELD(openTypeNamePreferredFamilyName),
    FIELD(openTypeNamePreferredSubfamilyName),
    FIELD(openTypeNameCompatibleFullName),
    FIELD(openTypeNameSampleText),
    FIELD(openTypeNameWWSFamilyName),
    FIELD(openTypeNameWWSSubfamilyName),
    FIELD(openTypeOS2WidthClass),
    FIELD(openTypeOS2WeightClass),
    FIELD(openTypeOS2Selection),
    FIELD(openTypeOS2VendorID),
    FIELD(openTypeOS2Panose),
    FIELD(openTypeOS2FamilyClass),
    FIELD(openTypeOS2UnicodeRanges),
    FIELD(openTypeOS2CodePageRanges),
    FIELD(openTypeOS2TypoAscender),
    FIELD(openTypeOS2TypoDescender),
    FIELD(openTypeOS2TypoLineGap),
    FIELD(openTypeOS2WinAscent),
    FIELD(openTypeOS2WinDescent),
    FIELD(openTypeOS2Type),
    FIELD(openTypeOS2SubscriptXSize),
    FIELD(openTypeOS2SubscriptYSize),
    FIELD(openTypeOS2SubscriptXOffset),
    FIELD(openTypeOS2SubscriptYOffset),
    FIELD(openTypeOS2SuperscriptXSize),
    FIELD(openTypeOS2SuperscriptYSize),
    FIELD(openTypeOS2SuperscriptXOffset),
    FIELD(openTypeOS2SuperscriptYOffset),
    FIELD(openTypeOS2StrikeoutSize),
    FIELD(openTypeOS2StrikeoutPosition),
    FIELD(openTypeVheaVertTypoAscender),
    FIELD(openTypeVheaVertTypoDescender),
    FIELD(openTypeVheaVertTypoLineGap),
    FIELD(openTypeVheaCaretSlopeRise),
    FIELD(openTypeVheaCaretSlopeRun),
    FIELD(openTypeVheaCaretOffset),
    FIELD(postscriptFontName),
    FIELD(postscriptFullName),
    FIELD(postscriptSlantAngle),
    FIELD(postscriptUniqueID),
    FIELD(postscriptUnderlineThickness),
    FIELD(postscriptUnderlinePosition),
    FIELD(postscriptIsFixedPitch),
    FIELD(postscriptBlueValues),
    FIELD(postscriptOtherBlues),
    FIELD(postscriptFamilyBlues),
    FIELD(postscriptFamilyOtherBlues),
    FIELD(postscriptStemSnapH),
    FIELD(postscriptStemSnapV),
    FIELD(postscriptBlueFuzz),
    FIELD(postscriptBlueShift),
    FIELD(postscriptBlueScale),
    FIELD(postscriptForceBold),
    FIELD(postscriptDefaultWidthX),
    FIELD(postscriptNominalWidthX),
    FIELD(postscriptWeightName),
    FIELD(postscriptDefaultCharacter),
    FIELD(postscriptWindowsCharacterSet),
    FIELD(macintoshFONDFamilyID),
    FIELD(macintoshFONDName),
};
#undef FIELD

} // namespace

// Needs no code for single fields, because the table carries both the key and the place where the
// value goes. A new key needs a member and a row, not a change here.
FontInfo Coding<FontInfo>::decode(const PropertyList& list) {
    return decodeFields<FontInfo>(list, fields);
}

// Walks the same rows as decode(), so a field that one of them handles is handled by the other.
PropertyList Coding<FontInfo>::encode(const FontInfo& info) {
    return encodeFields<FontInfo>(info, fields);
}

} // namespace Tovarine
