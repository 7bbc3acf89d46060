/*
 * Checks that names compare, hash and sort by their canonically composed form while keeping the
 * spelling they were given.
 */
#include <Helpers/Source.h>
#include <Tovarine/Support/Name.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tovarine;

TEST(Name, EquivalentSpellingsAreEqualAndKept) {
    const Name composed("\u00E9");
    const Name decomposed("e\u0301");
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(std::hash<Name>()(composed), std::hash<Name>()(decomposed));
    EXPECT_EQ(decomposed.spelling(), "e\u0301");

    EXPECT_EQ(Name("q\u0307\u0323"), Name("q\u0323\u0307"));
    EXPECT_EQ(Name("\u212A"), Name("K")) << "the Kelvin sign";
    EXPECT_NE(Name("a"), Name("A"));
    EXPECT_NE(Name("\uFB01"), Name("fi")) << "compatible only";
    EXPECT_NE(Name("\xFE"), Name("\xFF")) << "invalid bytes stay apart";
}

TEST(Name, SortsByScalarValueAfterComposition) {
    // The list is strictly ascending. The accented e composes to U+00E9 and so follows "z";
    // comparing UTF-16 units would put U+10000 before U+FFFD.
    const std::vector<Name> names{"",  ".notdef", "0",       "Z",      "_",
                                  "a", "z",       "e\u0301", "\uFFFD", "\U00010000"};
    EXPECT_EQ(std::ranges::adjacent_find(names, std::greater_equal()), names.end());
}

TEST(Name, AnEndlessRunOfMarksIsComparedAsSpelled) {
    // Canonical ordering would move the marks below ahead of those above, so an unchanged result
    // shows that this run of 2000 was left alone.
    const std::string marks = Xml::repeat("\u0301\u0323", 1000);
    EXPECT_EQ(Name(marks).composed(), marks);
}
