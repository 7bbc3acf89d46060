/*
 * Picks the alternative that holds an integer, widens numbers to double and compares values.
 */
#include <Tovarine/Support/PropertyList.h>

#include <cmath>
#include <utility>

namespace Tovarine {

// Gives each integer one alternative only, on which equality relies: 2^63 - 1 is signed, 2^63
// unsigned.
PropertyList::Value PropertyList::valueOf(std::uint64_t integer) {
    if (std::in_range<std::int64_t>(integer)) {
        return static_cast<std::int64_t>(integer);
    }
    return integer;
}

std::optional<double> PropertyList::number() const {
    if (const auto* const integer = as<std::int64_t>()) {
        return static_cast<double>(*integer);
    }
    if (const auto* const integer = as<std::uint64_t>()) {
        return static_cast<double>(*integer);
    }
    const auto* const real = as<double>();
    return real ? std::optional(*real) : std::nullopt;
}

bool PropertyList::operator==(const PropertyList& other) const {
    if (value_.index() != other.value_.index()) {
        return false;
    }
    if (const auto* const text = as<std::string>()) {
        return Name(*text) == Name(*other.as<std::string>());
    }
    if (const auto* const real = as<double>(); real && std::isnan(*real)) {
        return std::isnan(*other.as<double>());
    }
    // Arrays and dictionaries compare their items through this operator again, so the rules for
    // texts and NaN hold at every depth.
    return value_ == other.value_;
}

} // namespace Tovarine
