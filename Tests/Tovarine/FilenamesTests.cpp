/*
 * Pins how a glyph name becomes a file name: capitals are marked, illegal characters replaced,
 * full stops tidied, the length cut and reserved parts marked. The order of these steps shows in
 * the results.
 */
#include <Helpers/Source.h>
#include <Tovarine/Filenames.h>

#include <gtest/gtest.h>

using namespace Tovarine;
using namespace std::literals;
using Xml::repeat;

namespace {

void expectStems(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [glyphName, stem] : cases) {
        EXPECT_EQ(Filenames::filename(glyphName, ".glif"), stem + ".glif") << glyphName;
    }
}

} // namespace

TEST(Filenames, MarksCapitalsAndReplacesIllegalCharacters) {
    expectStems({{"a", "a"},
                 {"Aacute.sc", "A_acute.sc"},
                 {"T_h", "T__h"},
                 {"\u00C9\u00E9\u01C5\u4E00", "\u00C9_\u00E9\u01C5_\u4E00"},
                 {"E\u0301", "E_\u0301"},
                 {"\0\x1F \x7F\"*+/:<>?[\\]|"s, repeat("_", 16)},
                 {"-(),;!#$%&'=@", "-(),;!#$%&'=@"}});
}

TEST(Filenames, TidiesFullStopsAndMarksReservedParts) {
    // Capitals are marked before reserved parts are sought, so "CON" turns into "C_O_N_" and needs
    // no further mark, while "con" does.
    expectStems({{".notdef", "_notdef"},
                 {"a..b.", "a.b"},
                 {".", "_"},
                 {"...", "_"},
                 {"", ""},
                 {"con", "_con"},
                 {"nul.001.lpt9", "_nul.001._lpt9"},
                 {"clock$", "_clock$"},
                 {"CON", "C_O_N_"},
                 {"com0.com10.lpt", "com0.com10.lpt"}});
}

TEST(Filenames, CutsByCharactersBeforeMarkingReservedParts) {
    // The limit is 255 characters with the suffix, so ".glif" leaves 250. An accented letter made
    // of two code points counts once. Marking comes after the cut, so the "con." case ends up one
    // over the limit.
    expectStems({{repeat("a", 251), repeat("a", 250)},
                 {repeat("A", 200), repeat("A_", 125)},
                 {repeat("a", 249) + "B", repeat("a", 249) + "B"},
                 {repeat("a", 249) + ".b", repeat("a", 249)},
                 {repeat("e\u0301", 300), repeat("e\u0301", 250)},
                 {"con." + repeat("a", 246), "_con." + repeat("a", 246)}});
    EXPECT_EQ(Filenames::filename(repeat("a", 300)), repeat("a", 255));
    // A suffix that is longer than the limit is kept whole, and nothing of the name remains.
    EXPECT_EQ(Filenames::filename("a", repeat("X", 300)), repeat("X", 300));
}
