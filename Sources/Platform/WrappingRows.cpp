/*
 * Breaks items greedily into centred rows, storing one frame per item in order, and finds those in
 * a vertical band by binary search.
 */
#include <Platform/WrappingRows.h>

#include <algorithm>

namespace Platform {
namespace {

/// Scaled widths that add up to exactly the space must fit, whatever their rounding.
constexpr double tolerance = 1e-6;

} // namespace

WrappingRows::WrappingRows(std::span<const double> itemWidths, const Metrics& metrics) {
    frames_.reserve(itemWidths.size());
    for (double top = 0; !itemWidths.empty(); top += metrics.itemHeight + metrics.rowSpacing) {
        // The first item is taken without a test, so each pass uses up at least one. With width
        // 100, spacing 10 and items 40, 40 and 30, the row grows to 90; 130 would not fit, so it
        // starts at 5.
        double rowWidth = itemWidths.front();
        std::size_t count = 1;
        for (; count < itemWidths.size(); ++count) {
            const double wider = rowWidth + metrics.itemSpacing + itemWidths[count];
            if (wider > metrics.width + tolerance) {
                break;
            }
            rowWidth = wider;
        }

        double left = (metrics.width - rowWidth) / 2;
        for (const double itemWidth : itemWidths.first(count)) {
            frames_.emplace_back(left, top, itemWidth, metrics.itemHeight);
            left += itemWidth + metrics.itemSpacing;
        }
        itemWidths = itemWidths.subspan(count);
    }
}

WrappingRows::Range WrappingRows::itemsBetween(double top, double bottom) const {
    // Tops and bottoms never decrease along the frames, which both searches need. Rows that merely
    // touch a limit are included.
    const auto first = std::ranges::lower_bound(frames_, top, {}, &QRectF::bottom);
    const auto last = std::ranges::upper_bound(first, frames_.end(), bottom, {}, &QRectF::top);
    return {static_cast<std::size_t>(first - frames_.begin()),
            static_cast<std::size_t>(last - frames_.begin())};
}

} // namespace Platform
