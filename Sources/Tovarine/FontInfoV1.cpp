/*
 * Reads and writes the format 1 record through a single table of keys and members, handed to the
 * shared decodeFields and encodeFields. Only the kinds of the values matter here; whether a
 * fontStyle, msCharSet or widthName is a known one is decided later, on conversion to FontInfo.
 */
#include <Tovarine/FontInfoV1.h>
#include <Tovarine/Support/FieldTable.h>

namespace Tovarine {
namespace {

// Key and member share one spelling, so a member must keep the exact name that the format 1 key
// has, as in FIELD(fondID) for "fondID".
#define FIELD(name)                                                                                \
    Field<FontInfoV1> {                                                                            \
        #name, &FontInfoV1::name                                                                   \
    }
// The size must grow with the rows. A member left out here would be ignored on reading and so be
// missing from the converted FontInfo too.
constexpr std::array<Field<FontInfoV1>, 38> fields{
    FIELD(ascender),    FIELD(capHeight),    FIELD(copyright),    FIELD(createdBy),
    FIELD(descender),   FIELD(defaultWidth), FIELD(designer),     FIELD(designerURL),
    FIELD(familyName),  FIELD(fondID),       FIELD(fondName),     FIELD(fontName),
    FIELD(fontStyle),   FIELD(fullName),     FIELD(italicAngle),  FIELD(license),
    FIELD(licenseURL),  FIELD(menuName),     FIELD(msCharSet),    FIELD(note),
    FIELD(notice),      FIELD(otFamilyName), FIELD(otStyleName),  FIELD(otMacName),
    FIELD(slantAngle),  FIELD(styleName),    FIELD(trademark),    FIELD(ttUniqueID),
    FIELD(ttVendor),    FIELD(ttVersion),    FIELD(uniqueID),     FIELD(unitsPerEm),
    FIELD(vendorURL),   FIELD(versionMajor), FIELD(versionMinor), FIELD(weightName),
    FIELD(weightValue), FIELD(widthName),
};
#undef FIELD

} // namespace

FontInfoV1 Coding<FontInfoV1>::decode(const PropertyList& list) {
    return decodeFields<FontInfoV1>(list, fields);
}

PropertyList Coding<FontInfoV1>::encode(const FontInfoV1& info) {
    return encodeFields<FontInfoV1>(info, fields);
}

} // namespace Tovarine
