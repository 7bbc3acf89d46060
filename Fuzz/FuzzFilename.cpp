/*
 * Turns the input into glyph names and aborts when a file name made from them breaks a rule. The
 * whole input is first tried as a single name, newlines included. Its lines then go into one map,
 * where the file names must also differ from each other.
 */
#include "Require.h"

#include <Tovarine/Filenames.h>
#include <Tovarine/GlyphMap.h>
#include <Tovarine/Support/Files.h>
#include <Tovarine/Support/Limits.h>
#include <Tovarine/Support/Unicode.h>

#include <algorithm>
#include <set>

using namespace Tovarine;

namespace {

void checkFileName(const Name& glyphName, const std::string& fileName) {
    // A character can be any number of bytes long, and no file system takes a name of kilobytes.
    require(isPlainName(fileName) || fileName.size() > Limits::plainNameBytes, "the name is plain");
    require(fileName.ends_with(".glif"), "the suffix is kept");
    require(std::ranges::none_of(
                fileName,
                [](unsigned char byte) { return Filenames::illegalCharacters().contains(byte); }),
            "no illegal character is left");
    require(!isValidUtf8(glyphName.spelling()) || isValidUtf8(fileName), "no scalar is split");

    // Each dot in the result allows one character beyond the limit, so a name with two dots may
    // have maxLength + 2.
    const auto reservedMarks = static_cast<std::size_t>(std::ranges::count(fileName, '.'));
    require(characters(fileName).size() <= Filenames::maxLength + reservedMarks,
            "the length is limited");
}

} // namespace

/// The input is glyph names, one on each line.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    checkFileName(input, Filenames::filename(input, ".glif"));

    GlyphMap contents;
    // On the last line `end` is npos: substr() stops at the end of the input, and the loop ends.
    // Empty input still gives one empty name.
    for (std::size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
        end = input.find('\n', start);
        contents.addIfMissing(input.substr(start, end - start));
    }
    std::set<Name> taken;
    for (const auto& [glyphName, fileName] : contents) {
        checkFileName(glyphName, fileName);
        // Composed and case-folded, because some file systems take names that differ only in this
        // way for the same file.
        require(taken.insert(caseFolded(Name(fileName).composed())).second,
                "no two glyphs share a file");
    }
    return 0;
}
