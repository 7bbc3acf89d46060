#pragma once

#include <Tovarine/Support/Error.h>

#include <functional>
#include <string_view>

// The library's own failures. Those of files, XML and property lists are in Support/Error.h; all of
// them derive from Tovarine::Error.

namespace Tovarine {

/// A failure that is one case of an enumeration, and carries nothing else.
class CodedError : public Error {
public:
    /// The enumeration's qualified name, such as "Tovarine.UFOError".
    std::string_view domain() const { return domain_; }

    /// The case's position. 0 is a failure like any other.
    int code() const { return code_; }

    bool operator==(const CodedError& other) const {
        return domain_ == other.domain_ && code_ == other.code_;
    }

protected:
    CodedError(std::string_view domain, int code, std::string_view caseName);

private:
    std::string_view domain_;
    int code_;
};

/// A source, or a call, breaks a rule of the UFO format. Tell the cases apart with
/// `error.code() == UFOError::glyphNameNotFound`.
class UFOError : public CodedError {
public:
    enum Case {
        unsupportedVersion, ///< Never raised: an unknown version is a DecodingError.
        notDirectoryPath,
        glyphNameNotFound,
        cannotConvertValue,
        cannotSaveToEarlierVersion,
        advanceValueMissing,
        pathNotBegun,
        currentPathNotEnded,
        openContourEndsOffCurve,
        moveMustBeFirst,
        offCurveNotFollowedByCurve,
        tooManyOffCurvesBeforeCurve,
        offCurveCannotBeSmooth,
        defaultLayerNotDefined,
    };

    explicit UFOError(Case code);
};

/// A GLIF file repeats an element that may occur once, or has a bad or repeated code point.
class GlifError : public CodedError {
public:
    enum Case {
        moreThanOneOutline,
        moreThanOneAdvance,
        moreThanOneImage,
        moreThanOneNote,
        moreThanOneLib,
        illegalUnicodeValue,
    };

    explicit GlifError(Case code);
};

/// A glyph's components exceed the budget of the QuartzPen that draws them.
class ComponentLimitError : public Error {
public:
    using Error::Error;
};

} // namespace Tovarine

template <>
struct std::hash<Tovarine::UFOError> {
    std::size_t operator()(const Tovarine::CodedError& error) const noexcept {
        return std::hash<int>()(error.code());
    }
};

template <>
struct std::hash<Tovarine::GlifError> : std::hash<Tovarine::UFOError> {};
