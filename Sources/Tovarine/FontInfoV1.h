/*
 * Declares the format 1 record, its coding and the three tables that translate its values. A
 * record is first decoded from a property list and then passed to the FontInfo constructor, which
 * uses the tables for fontStyle, widthName and msCharSet and copies the other fields as they are.
 */
#pragma once

#include <Tovarine/Support/Coding.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Tovarine {

/// The content of fontinfo.plist in format 1, which is read only to be converted to a FontInfo.
/// Each field bears the name of its key.
struct FontInfoV1 {
    std::optional<double> ascender = {};
    std::optional<double> capHeight = {};
    std::optional<std::string> copyright = {};
    // Becomes FontInfo::openTypeNameManufacturer, while designer becomes openTypeNameDesigner.
    std::optional<std::string> createdBy = {};
    std::optional<double> descender = {};
    // Becomes FontInfo::postscriptDefaultWidthX.
    std::optional<double> defaultWidth = {};
    std::optional<std::string> designer = {};
    std::optional<std::string> designerURL = {};
    std::optional<std::string> familyName = {};
    std::optional<std::int64_t> fondID = {};
    std::optional<std::string> fondName = {};
    std::optional<std::string> fontName = {};
    // Converts only if it is 1, 32, 33 or 64.
    std::optional<std::int64_t> fontStyle = {};
    std::optional<std::string> fullName = {};
    std::optional<double> italicAngle = {};
    std::optional<std::string> license = {};
    std::optional<std::string> licenseURL = {};
    // Becomes FontInfo::styleMapFamilyName, the partner of the style name that fontStyle gives.
    std::optional<std::string> menuName = {};
    // Decoding takes any integer; one that is not a key of msCharSetToWindowsCharacterSet() fails
    // only on conversion.
    std::optional<std::int64_t> msCharSet = {};
    std::optional<std::string> note = {};
    // Becomes FontInfo::openTypeNameDescription; the separate `note` keeps its name.
    std::optional<std::string> notice = {};
    std::optional<std::string> otFamilyName = {};
    std::optional<std::string> otStyleName = {};
    std::optional<std::string> otMacName = {};
    std::optional<double> slantAngle = {};
    std::optional<std::string> styleName = {};
    std::optional<std::string> trademark = {};
    std::optional<std::string> ttUniqueID = {};
    std::optional<std::string> ttVendor = {};
    std::optional<std::string> ttVersion = {};
    std::optional<std::int64_t> uniqueID = {};
    std::optional<double> unitsPerEm = {};
    std::optional<std::string> vendorURL = {};
    std::optional<std::int64_t> versionMajor = {};
    std::optional<std::int64_t> versionMinor = {};
    std::optional<std::string> weightName = {};
    std::optional<std::int64_t> weightValue = {};
    // Must equal a key of widthNameToClass() letter for letter to be converted.
    std::optional<std::string> widthName = {};
};

/// Stored as FontInfo is.
template <>
struct Coding<FontInfoV1> {
    static FontInfoV1 decode(const PropertyList& list);
    static PropertyList encode(const FontInfoV1& info);
};

/// From `fontStyle` to FontInfo::styleMapStyleName.
const std::map<std::int64_t, std::string>& fontStyleToName();

/// From `widthName` to FontInfo::openTypeOS2WidthClass.
const std::map<std::string, std::int64_t>& widthNameToClass();

/// From `msCharSet` to FontInfo::postscriptWindowsCharacterSet.
const std::map<std::int64_t, std::int64_t>& msCharSetToWindowsCharacterSet();

} // namespace Tovarine
