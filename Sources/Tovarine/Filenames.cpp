/*
 * Derives a file name from a glyph name in a fixed order: replace illegal characters and mark
 * capitals, cut to length, split at full stops, then prefix reserved parts and add the suffix. The
 * order matters, since the marks count towards the length and can stop a part from being reserved.
 * The tables of illegal characters and reserved names are built at first use and then shared.
 */
#include <Tovarine/Filenames.h>
#include <Tovarine/Support/Unicode.h>

#include <algorithm>

namespace Tovarine {
namespace {

std::string mapScalars(std::string_view name) {
    std::string mapped;
    // A leading full stop is replaced only when it is a whole character, not the start of a longer
    // one: ".notdef" becomes "_notdef".
    if (name.starts_with('.') && characters(name).front() == ".") {
        mapped += '_';
        name.remove_prefix(1);
    }
    while (!name.empty()) {
        const auto [value, bytes] = takeScalar(name);
        // Bytes that yield no scalar value are copied unchanged.
        mapped += value && Filenames::illegalCharacters().contains(*value) ? "_" : bytes;
        // The mark keeps names apart where case is ignored: "A" gives "A_" and "a" stays "a".
        if (value && isUpperCaseLetter(*value)) {
            mapped += '_';
        }
    }
    return mapped;
}

/// The first `room` characters of the name, split at its full stops. No part is empty.
std::vector<std::string> cutIntoParts(std::string_view name, std::size_t room) {
    // Cutting by whole characters never leaves part of one behind.
    std::vector<std::string_view> kept = characters(name);
    kept.resize(std::min(kept.size(), room));

    std::vector<std::string> parts(1);
    for (const std::string_view character : kept) {
        if (character == ".") {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    std::erase(parts, "");
    return parts;
}

// The table is in capitals, so the part is raised to match. "CON" arrives as "C_O_N_" and passes,
// while "con" is caught.
bool isReserved(std::string_view part) {
    const std::vector<std::string>& reserved = Filenames::reservedFilenames();
    return std::ranges::find(reserved, upperCased(part)) != reserved.end();
}

} // namespace

std::string Filenames::filename(std::string_view glyphName,
                                std::optional<std::string_view> suffix) {
    // The inner minimum keeps the unsigned subtraction from wrapping when the suffix alone exceeds
    // the limit.
    const std::size_t room =
        maxLength - std::min(maxLength, characters(suffix.value_or("")).size());
    std::string result;
    for (const std::string& part : cutIntoParts(mapScalars(glyphName), room)) {
        // "con.alt" gives "_con.alt", and "a..b" gives "a.b" because empty parts were dropped.
        result.append(result.empty() ? "" : ".").append(isReserved(part) ? "_" : "").append(part);
    }
    result += suffix.value_or("");
    return result;
}

const std::set<char32_t>& Filenames::illegalCharacters() {
    static const std::set<char32_t> scalars = illegalUFOFilenameCharacters();
    return scalars;
}

const std::vector<std::string>& Filenames::reservedFilenames() {
    static const std::vector<std::string> names = reservedUFOFilenames();
    return names;
}

std::set<char32_t> Filenames::illegalUFOFilenameCharacters() {
    std::set<char32_t> scalars{'"', '*', '+', '/', ':', '<', '>', '?', '[', '\\', ']', '|', 0x7F};
    for (char32_t scalar = 0; scalar <= ' '; ++scalar) {
        scalars.insert(scalar);
    }
    return scalars;
}

std::vector<std::string> Filenames::reservedUFOFilenames() {
    std::vector<std::string> names{"CON", "PRN", "AUX", "NUL", "CLOCK$"};
    for (char digit = '1'; digit <= '9'; ++digit) {
        names.push_back(std::string("COM") + digit);
        names.push_back(std::string("LPT") + digit);
    }
    return names;
}

} // namespace Tovarine
