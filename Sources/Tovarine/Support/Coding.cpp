/*
 * Reads typed values out of property list nodes and throws DecodingError where a node does not
 * fit.
 */
#include <Tovarine/Support/Coding.h>

#include <cmath>

namespace Tovarine {
namespace {

template <typename Kind>
const Kind& expect(const PropertyList& list, const char* kindName) {
    const Kind* const value = list.as<Kind>();
    if (!value) {
        throw DecodingError(DecodingError::Kind::typeMismatch, std::string("expected ") + kindName);
    }
    return *value;
}

} // namespace

const Array& arrayOf(const PropertyList& list) {
    return expect<Array>(list, "an array");
}

const Dictionary& dictionaryOf(const PropertyList& list) {
    return expect<Dictionary>(list, "a dictionary");
}

std::string Coding<std::string>::decode(const PropertyList& list) {
    return expect<std::string>(list, "a text");
}

Name Coding<Name>::decode(const PropertyList& list) {
    return Coding<std::string>::decode(list);
}

std::int64_t Coding<std::int64_t>::decode(const PropertyList& list) {
    // Tested first, so that an unsigned integer is reported as corrupt data and not, by expect(),
    // as a type mismatch.
    if (list.as<std::uint64_t>()) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "the integer is too large");
    }
    const auto* const real = list.as<double>();
    if (!real) {
        return expect<std::int64_t>(list, "an integer");
    }
    // The upper bound is excluded because 2^63 is exact as a double but one more than the largest
    // std::int64_t. NaN differs even from itself and fails the first test; an infinity passes that
    // one and fails on range. The cast below would be undefined for each of them.
    if (std::trunc(*real) != *real || *real < -0x1p63 || *real >= 0x1p63) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "the number is not an integer");
    }
    return static_cast<std::int64_t>(*real);
}

double Coding<double>::decode(const PropertyList& list) {
    const std::optional<double> number = list.number();
    return number ? *number : expect<double>(list, "a number");
}

bool Coding<bool>::decode(const PropertyList& list) {
    return expect<bool>(list, "a boolean");
}

} // namespace Tovarine
