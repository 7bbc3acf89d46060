#pragma once

#include <compare>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace Tovarine {

/// A text that identifies something: a glyph, a layer, a key of a map.
///
/// Names are equal when they are canonically equivalent (letter case counts), and are ordered by
/// their scalar values after canonical composition, which for ASCII is byte order. Each name keeps
/// the spelling that it was made with. Any UTF-8 text converts to a Name.
class Name {
public:
    Name() = default;
    Name(std::string spelling);
    Name(std::string_view spelling) : Name(std::string(spelling)) {}
    Name(const char* spelling) : Name(std::string(spelling)) {}

    /// The text as it was given.
    const std::string& spelling() const { return spelling_; }

    /// The text as it is compared.
    const std::string& composed() const { return composed_ ? *composed_ : spelling_; }

    bool empty() const { return spelling_.empty(); }

    friend bool operator==(const Name& a, const Name& b) { return a.composed() == b.composed(); }

    // UTF-8 sorts by byte as it does by scalar value.
    friend std::strong_ordering operator<=>(const Name& a, const Name& b) {
        return a.composed() <=> b.composed();
    }

    friend std::ostream& operator<<(std::ostream& stream, const Name& name) {
        return stream << name.spelling_;
    }

private:
    std::string spelling_;
    std::shared_ptr<const std::string> composed_; ///< Null when the spelling is composed already.
};

} // namespace Tovarine

template <>
struct std::hash<Tovarine::Name> {
    std::size_t operator()(const Tovarine::Name& name) const noexcept {
        return std::hash<std::string>()(name.composed());
    }
};
