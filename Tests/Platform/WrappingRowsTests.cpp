/*
 * Checks how items of given widths wrap into centred rows, and which items a range of heights
 * meets.
 */
#include <Helpers/Pictures.h>
#include <Platform/WrappingRows.h>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

constexpr WrappingRows::Metrics metrics{
    .width = 100, .itemHeight = 20, .itemSpacing = 10, .rowSpacing = 5};

} // namespace

TEST(WrappingRows, FillsAndCentresEachRow) {
    const std::vector<double> widths{40, 50, 0, 30, 300, 10};
    const WrappingRows rows(widths, metrics);
    // 40 + 10 + 50 fills 100 exactly. The item of 300 overhangs by 100 on both sides.
    const std::vector<QRectF> frames{{0, 0, 40, 20},   {50, 0, 50, 20},     {30, 25, 0, 20},
                                     {40, 25, 30, 20}, {-100, 50, 300, 20}, {45, 75, 10, 20}};
    for (std::size_t item = 0; item < frames.size(); ++item) {
        EXPECT_EQ(rows.frame(item), frames[item]);
    }
    EXPECT_EQ(rows.height(), 95);
    EXPECT_EQ(WrappingRows({}, metrics).height(), 0);
}

TEST(WrappingRows, FindsTheRowsBetweenTwoHeights) {
    using Range = WrappingRows::Range;
    const WrappingRows rows(std::vector(9, 45.0), metrics);
    // Two items fit a row and rows start every 25, so 46 to 49 lies in a gap: an empty range.
    EXPECT_EQ(rows.itemsBetween(44, 51), (Range{2, 6}));
    EXPECT_EQ(rows.itemsBetween(46, 49), (Range{4, 4}));
    EXPECT_EQ(rows.itemsBetween(-500, 500), (Range{0, 9}));
}
