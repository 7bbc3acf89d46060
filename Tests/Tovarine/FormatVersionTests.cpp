/*
 * Checks that version numbers map to enumerators and that an unknown GLIF version gives no value.
 */
#include <Tovarine/FormatVersion.h>

#include <gtest/gtest.h>

using namespace Tovarine;

TEST(FormatVersion, GlifHasOneVersionFewer) {
    EXPECT_EQ(ufoFormatVersion(3), UFOFormatVersion::version3);
    EXPECT_EQ(glifFormatVersion(2), GLIFFormatVersion::version2);
    EXPECT_EQ(glifFormatVersion(3), std::nullopt);
}
