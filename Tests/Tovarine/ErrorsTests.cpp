/*
 * Pins the text, domain and number that errors expose, and their equality and hashing, which
 * depend on the case.
 */
#include <Tovarine/Errors.h>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace Tovarine;

TEST(Errors, HaveADomainAndACode) {
    const UFOError first(UFOError::unsupportedVersion);
    EXPECT_EQ(first.domain(), "Tovarine.UFOError");
    EXPECT_EQ(first.code(), 0);
    EXPECT_STREQ(UFOError(UFOError::defaultLayerNotDefined).what(),
                 "Tovarine.UFOError 13 (defaultLayerNotDefined)");
    EXPECT_STREQ(GlifError(GlifError::illegalUnicodeValue).what(),
                 "Tovarine.GlifError 5 (illegalUnicodeValue)");
}

TEST(Errors, CompareAndHashByCase) {
    const GlifError outline(GlifError::moreThanOneOutline);
    EXPECT_NE(outline, UFOError(UFOError::unsupportedVersion));
    // Three errors go in and two remain, because equal cases must also hash alike for the set to
    // merge them.
    EXPECT_EQ((std::unordered_set{outline, outline, GlifError(GlifError::moreThanOneLib)}.size()),
              2);
}
