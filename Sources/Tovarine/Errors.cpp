/*
 * Gives each coded failure a readable message by using its enumeration value as an index into a
 * table of names.
 */
#include <Tovarine/Errors.h>

#include <array>

namespace Tovarine {
namespace {

// The order must match UFOError::Case. The assertion below catches a missing name, but not two
// that are swapped.
constexpr std::array ufoErrorNames{
    "unsupportedVersion",     "notDirectoryPath",           "glyphNameNotFound",
    "cannotConvertValue",     "cannotSaveToEarlierVersion", "advanceValueMissing",
    "pathNotBegun",           "currentPathNotEnded",        "openContourEndsOffCurve",
    "moveMustBeFirst",        "offCurveNotFollowedByCurve", "tooManyOffCurvesBeforeCurve",
    "offCurveCannotBeSmooth", "defaultLayerNotDefined",
};
static_assert(ufoErrorNames.size() == UFOError::defaultLayerNotDefined + 1);

constexpr std::array glifErrorNames{
    "moreThanOneOutline", "moreThanOneAdvance", "moreThanOneImage",
    "moreThanOneNote",    "moreThanOneLib",     "illegalUnicodeValue",
};
static_assert(glifErrorNames.size() == GlifError::illegalUnicodeValue + 1);

} // namespace

// The domain is kept as a view, so its text must outlive the error; the callers here pass
// literals. UFOError::glyphNameNotFound reads "Tovarine.UFOError 2 (glyphNameNotFound)".
CodedError::CodedError(std::string_view domain, int code, std::string_view caseName)
    : Error(std::string(domain) + " " + std::to_string(code) + " (" + std::string(caseName) + ")"),
      domain_(domain), code_(code) {}

UFOError::UFOError(Case code) : CodedError("Tovarine.UFOError", code, ufoErrorNames.at(code)) {}

GlifError::GlifError(Case code) : CodedError("Tovarine.GlifError", code, glifErrorNames.at(code)) {}

} // namespace Tovarine
