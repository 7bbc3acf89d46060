#pragma once

#include <Tovarine/Support/Coding.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tovarine {

struct FontInfoV1;

/// The content of fontinfo.plist in formats 2 and 3. Each field bears the name of its key.
///
/// The record only carries values: it validates nothing and supplies no defaults. It has no fields
/// for the gasp range records, the name records, the WOFF keys and the font-wide guidelines.
struct FontInfo {
    /// A record with every field absent.
    FontInfo() = default;

    /// Converts format 1 font info. Throws UFOError (cannotConvertValue) for a `fontStyle`,
    /// `msCharSet` or `widthName` that its table in FontInfoV1.h lacks.
    explicit FontInfo(const FontInfoV1& fontInfoV1);

    // Identification
    std::optional<std::string> familyName;
    std::optional<std::string> styleName;
    std::optional<std::string> styleMapFamilyName;
    std::optional<std::string> styleMapStyleName;
    std::optional<std::int64_t> versionMajor;
    std::optional<std::int64_t> versionMinor;
    std::optional<std::int64_t> year;

    // Legal
    std::optional<std::string> copyright;
    std::optional<std::string> trademark;

    // Dimensions, in font units; the angle is in degrees
    std::optional<double> unitsPerEm;
    std::optional<double> descender;
    std::optional<double> xHeight;
    std::optional<double> capHeight;
    std::optional<double> ascender;
    std::optional<double> italicAngle;

    // Free text
    std::optional<std::string> note;

    // OpenType head table; the date is carried as text, the flags are bit numbers
    std::optional<std::string> openTypeHeadCreated;
    std::optional<double> openTypeHeadLowestRecPPEM;
    std::optional<std::vector<std::int64_t>> openTypeHeadFlags;

    // OpenType hhea table
    std::optional<double> openTypeHheaAscender;
    std::optional<double> openTypeHheaDescender;
    std::optional<double> openTypeHheaLineGap;
    std::optional<std::int64_t> openTypeHheaCaretSlopeRise;
    std::optional<std::int64_t> openTypeHheaCaretSlopeRun;
    std::optional<double> openTypeHheaCaretOffset;

    // OpenType name table
    std::optional<std::string> openTypeNameDesigner;
    std::optional<std::string> openTypeNameDesignerURL;
    std::optional<std::string> openTypeNameManufacturer;
    std::optional<std::string> openTypeNameManufacturerURL;
    std::optional<std::string> openTypeNameLicense;
    std::optional<std::string> openTypeNameLicenseURL;
    std::optional<std::string> openTypeNameVersion;
    std::optional<std::string> openTypeNameUniqueID;
    std::optional<std::string> openTypeNameDescription;
    std::optional<std::string> openTypeNamePreferredFamilyName;
    std::optional<std::string> openTypeNamePreferredSubfamilyName;
    std::optional<std::string> openTypeNameCompatibleFullName;
    std::optional<std::string> openTypeNameSampleText;
    std::optional<std::string> openTypeNameWWSFamilyName;
    std::optional<std::string> openTypeNameWWSSubfamilyName;

    // OpenType OS/2 table; selection, ranges and type are bit numbers
    std::optional<std::int64_t> openTypeOS2WidthClass;
    std::optional<std::int64_t> openTypeOS2WeightClass;
    std::optional<std::vector<std::int64_t>> openTypeOS2Selection;
    std::optional<std::string> openTypeOS2VendorID;
    std::optional<std::vector<std::int64_t>> openTypeOS2Panose;
    std::optional<std::vector<std::int64_t>> openTypeOS2FamilyClass;
    std::optional<std::vector<std::int64_t>> openTypeOS2UnicodeRanges;
    std::optional<std::vector<std::int64_t>> openTypeOS2CodePageRanges;
    std::optional<double> openTypeOS2TypoAscender;
    std::optional<double> openTypeOS2TypoDescender;
    std::optional<double> openTypeOS2TypoLineGap;
    std::optional<double> openTypeOS2WinAscent;
    std::optional<double> openTypeOS2WinDescent;
    std::optional<std::vector<std::int64_t>> openTypeOS2Type;
    std::optional<double> openTypeOS2SubscriptXSize;
    std::optional<double> openTypeOS2SubscriptYSize;
    std::optional<double> openTypeOS2SubscriptXOffset;
    std::optional<double> openTypeOS2SubscriptYOffset;
    std::optional<double> openTypeOS2SuperscriptXSize;
    std::optional<double> openTypeOS2SuperscriptYSize;
    std::optional<double> openTypeOS2SuperscriptXOffset;
    std::optional<double> openTypeOS2SuperscriptYOffset;
    std::optional<double> openTypeOS2StrikeoutSize;
    std::optional<double> openTypeOS2StrikeoutPosition;

    // OpenType vhea table
    std::optional<double> openTypeVheaVertTypoAscender;
    std::optional<double> openTypeVheaVertTypoDescender;
    std::optional<double> openTypeVheaVertTypoLineGap;
    std::optional<std::int64_t> openTypeVheaCaretSlopeRise;
    std::optional<std::int64_t> openTypeVheaCaretSlopeRun;
    std::optional<double> openTypeVheaCaretOffset;

    // PostScript; the blues are bottom-top pairs
    std::optional<std::string> postscriptFontName;
    std::optional<std::string> postscriptFullName;
    std::optional<double> postscriptSlantAngle;
    std::optional<std::int64_t> postscriptUniqueID;
    std::optional<double> postscriptUnderlineThickness;
    std::optional<double> postscriptUnderlinePosition;
    std::optional<bool> postscriptIsFixedPitch;
    std::optional<std::vector<double>> postscriptBlueValues;
    std::optional<std::vector<double>> postscriptOtherBlues;
    std::optional<std::vector<double>> postscriptFamilyBlues;
    std::optional<std::vector<double>> postscriptFamilyOtherBlues;
    std::optional<std::vector<double>> postscriptStemSnapH;
    std::optional<std::vector<double>> postscriptStemSnapV;
    std::optional<double> postscriptBlueFuzz;
    std::optional<double> postscriptBlueShift;
    std::optional<double> postscriptBlueScale;
    std::optional<bool> postscriptForceBold;
    std::optional<double> postscriptDefaultWidthX;
    std::optional<double> postscriptNominalWidthX;
    std::optional<std::string> postscriptWeightName;
    std::optional<std::string> postscriptDefaultCharacter;
    std::optional<std::int64_t> postscriptWindowsCharacterSet;

    // Macintosh FOND resource
    std::optional<std::int64_t> macintoshFONDFamilyID;
    std::optional<std::string> macintoshFONDName;
};

/// Stored as a dictionary of the fields that are present. Unknown keys are ignored; the first value
/// of the wrong kind, in field order, fails the whole decoding.
template <>
struct Coding<FontInfo> {
    static FontInfo decode(const PropertyList& list);
    static PropertyList encode(const FontInfo& info);
};

} // namespace Tovarine
