/*
 * Turns a format 1 record into a FontInfo by copying most values to their newer names and
 * translating three of them through lookup tables. The constructor starts with every field absent
 * and goes through the old record once; fields with no format 1 counterpart, such as year and
 * xHeight, stay absent. An absent old value gives an absent new one, whereas a present value that
 * its table lacks ends the construction with an exception, so no half-converted record reaches the
 * caller.
 */
#include <Tovarine/Errors.h>
#include <Tovarine/FontInfo.h>
#include <Tovarine/FontInfoV1.h>

namespace Tovarine {
namespace {

// Keeps "not given" apart from "not known": only the second is an error. For example, an absent
// fontStyle gives an absent result, 33 gives "bold italic", and 2 throws.
template <typename Key, typename Value>
std::optional<Value> lookUp(const std::optional<Key>& key, const std::map<Key, Value>& table) {
    if (!key) {
        return std::nullopt;
    }
    const auto entry = table.find(*key);
    if (entry == table.end()) {
        throw UFOError(UFOError::cannotConvertValue);
    }
    return entry->second;
}

} // namespace

// The keys are matched as whole numbers, not as separate bits: 33 has its own row although it is
// 32 + 1, and 65 (64 + 1) is not found.
const std::map<std::int64_t, std::string>& fontStyleToName() {
    static const std::map<std::int64_t, std::string> table{
        {64, "regular"}, {1, "italic"}, {32, "bold"}, {33, "bold italic"}};
    return table;
}

// The match is exact, including case, spaces and brackets: "Medium (normal)" gives 5, but "Medium"
// is not found.
const std::map<std::string, std::int64_t>& widthNameToClass() {
    static const std::map<std::string, std::int64_t> table{
        {"Ultra-condensed", 1}, {"Extra-condensed", 2}, {"Condensed", 3},
        {"Semi-condensed", 4},  {"Medium (normal)", 5}, {"Semi-expanded", 6},
        {"Expanded", 7},        {"Extra-expanded", 8},  {"Ultra-expanded", 9}};
    return table;
}

// The keys have gaps while the results run from 1 to 20 without one, so the result cannot be
// computed from the key; 77, for example, gives 4.
const std::map<std::int64_t, std::int64_t>& msCharSetToWindowsCharacterSet() {
    static const std::map<std::int64_t, std::int64_t> table{
        {0, 1},    {1, 2},    {2, 3},    {77, 4},   {128, 5},  {129, 6},  {130, 7},
        {134, 8},  {136, 9},  {161, 10}, {162, 11}, {163, 12}, {177, 13}, {178, 14},
        {186, 15}, {200, 16}, {204, 17}, {222, 18}, {238, 19}, {255, 20}};
    return table;
}

FontInfo::FontInfo(const FontInfoV1& fontInfoV1) {
    ascender = fontInfoV1.ascender;
    capHeight = fontInfoV1.capHeight;
    copyright = fontInfoV1.copyright;
    openTypeNameManufacturer = fontInfoV1.createdBy;
    descender = fontInfoV1.descender;
    postscriptDefaultWidthX = fontInfoV1.defaultWidth;
    openTypeNameDesigner = fontInfoV1.designer;
    openTypeNameDesignerURL = fontInfoV1.designerURL;
    familyName = fontInfoV1.familyName;
    macintoshFONDFamilyID = fontInfoV1.fondID;
    macintoshFONDName = fontInfoV1.fondName;
    postscriptFontName = fontInfoV1.fontName;
    // This is the first of the three lookups that can throw; the others are for msCharSet and
    // widthName. All three raise the same error case, so the caller cannot tell from the case
    // which field was at fault.
    styleMapStyleName = lookUp(fontInfoV1.fontStyle, fontStyleToName());
    postscriptFullName = fontInfoV1.fullName;
    italicAngle = fontInfoV1.italicAngle;
    openTypeNameLicense = fontInfoV1.license;
    openTypeNameLicenseURL = fontInfoV1.licenseURL;
    styleMapFamilyName = fontInfoV1.menuName;
    postscriptWindowsCharacterSet = lookUp(fontInfoV1.msCharSet, msCharSetToWindowsCharacterSet());
    note = fontInfoV1.note;
    openTypeNameDescription = fontInfoV1.notice;
    openTypeNamePreferredFamilyName = fontInfoV1.otFamilyName;
    openTypeNamePreferredSubfamilyName = fontInfoV1.otStyleName;
    openTypeNameCompatibleFullName = fontInfoV1.otMacName;
    postscriptSlantAngle = fontInfoV1.slantAngle;
    styleName = fontInfoV1.styleName;
    trademark = fontInfoV1.trademark;
    openTypeNameUniqueID = fontInfoV1.ttUniqueID;
    openTypeOS2VendorID = fontInfoV1.ttVendor;
    openTypeNameVersion = fontInfoV1.ttVersion;
    postscriptUniqueID = fontInfoV1.uniqueID;
    unitsPerEm = fontInfoV1.unitsPerEm;
    openTypeNameManufacturerURL = fontInfoV1.vendorURL;
    versionMajor = fontInfoV1.versionMajor;
    versionMinor = fontInfoV1.versionMinor;
    postscriptWeightName = fontInfoV1.weightName;
    // The weight is copied as a plain number with no check of its range, unlike the width below,
    // which has to be translated from a text.
    openTypeOS2WeightClass = fontInfoV1.weightValue;
    openTypeOS2WidthClass = lookUp(fontInfoV1.widthName, widthNameToClass());
}

} // namespace Tovarine
