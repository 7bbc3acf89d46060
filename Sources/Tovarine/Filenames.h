#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tovarine {

/// The rule that makes a file name from a glyph name. The fixed file names are in Filename.
class Filenames {
public:
    /// The length limit of a file name.
    static constexpr std::size_t maxLength = 255;

    /// Replaces a leading full stop and the illegalCharacters() with "_", puts "_" after each
    /// upper-case letter, cuts the name so that it and the suffix make maxLength user-perceived
    /// characters, drops empty parts between full stops, puts "_" before each part that is one of
    /// the reservedFilenames(), and appends the suffix as it is.
    ///
    /// Never fails, and looks at nothing but its arguments, so two glyph names can give one file
    /// name. The result can be longer than a file system allows: by the marks of reserved parts,
    /// or because characters outside ASCII take several bytes.
    static std::string filename(std::string_view glyphName,
                                std::optional<std::string_view> suffix = std::nullopt);

    /// The scalars that no file name may hold, and the upper-case names that no part of it may be.
    static const std::set<char32_t>& illegalCharacters();
    static const std::vector<std::string>& reservedFilenames();

    /// The same two, built afresh.
    static std::set<char32_t> illegalUFOFilenameCharacters();
    static std::vector<std::string> reservedUFOFilenames();
};

} // namespace Tovarine
