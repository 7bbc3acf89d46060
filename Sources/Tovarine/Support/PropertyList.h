#pragma once

#include <Tovarine/Support/Bytes.h>
#include <Tovarine/Support/Date.h>
#include <Tovarine/Support/Name.h>

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tovarine {

class PropertyList;
using Array = std::vector<PropertyList>;
using Dictionary = std::map<Name, PropertyList>;

/// One property-list value: a text, an integer, a real, a boolean, a date, data, an array or a
/// dictionary. A value of any of those kinds converts to it.
class PropertyList {
public:
    /// An integer is held as std::uint64_t only if it is too large for std::int64_t.
    using Value = std::variant<std::string, std::int64_t, std::uint64_t, double, bool, Date, Bytes,
                               Array, Dictionary>;

    PropertyList() = default;
    PropertyList(std::string text) : value_(std::move(text)) {}
    PropertyList(const char* text) : value_(std::string(text)) {}
    PropertyList(std::signed_integral auto integer) : value_(std::int64_t{integer}) {}
    template <std::unsigned_integral Integer>
        requires(!std::same_as<Integer, bool>)
    PropertyList(Integer integer) : value_(valueOf(integer)) {}
    PropertyList(double real) : value_(real) {}
    PropertyList(std::same_as<bool> auto boolean) : value_(boolean) {}
    PropertyList(Date date) : value_(date) {}
    PropertyList(Bytes data) : value_(std::move(data)) {}
    PropertyList(Array array) : value_(std::move(array)) {}
    PropertyList(Dictionary dictionary) : value_(std::move(dictionary)) {}

    const Value& value() const { return value_; }

    /// The value if it is of that kind, else null.
    template <typename Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&value_);
    }
    template <typename Kind>
    Kind* as() {
        return std::get_if<Kind>(&value_);
    }

    /// The value of a real or an integer; absent for every other kind.
    std::optional<double> number() const;

    /// Deep equality of values of the same kind. Texts compare as Names do, and NaN equals NaN, so
    /// that every value equals its copy.
    bool operator==(const PropertyList& other) const;

private:
    static Value valueOf(std::uint64_t integer);

    Value value_;
};

/// Reads a property list in XML form; the binary form is not supported. Of two equal keys the later
/// one's value holds.
/// Throws DecodingError (dataCorrupted) for anything else, also for a malformed or overflowing
/// number (integers run from -2^63 to 2^64 - 1) and for nesting beyond Limits::propertyListDepth.
PropertyList readPropertyList(Bytes data);

/// The XML form of a property list, with keys in sorted order. It reads back equal.
/// Throws EncodingError for text that XML cannot hold, a date outside the years 0 to 9999, and
/// nesting beyond Limits::propertyListDepth.
Bytes writePropertyList(const PropertyList& list);

} // namespace Tovarine
