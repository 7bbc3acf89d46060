#pragma once

#include <QRectF>

#include <cstddef>
#include <span>
#include <vector>

namespace Platform {

/// Where items of one height stand when they are set left to right in centred rows, and a new row
/// begins whenever the next item does not fit. An item wider than the space has a row to itself.
class WrappingRows {
public:
    /// These, and the widths of the items, must be finite and not negative.
    struct Metrics {
        double width = 0;
        double itemHeight = 0;
        double itemSpacing = 0;
        double rowSpacing = 0;
    };

    /// The items from `first` up to, but not including, `last`.
    struct Range {
        std::size_t first = 0;
        std::size_t last = 0;

        bool operator==(const Range&) const = default;
    };

    WrappingRows() = default;
    WrappingRows(std::span<const double> itemWidths, const Metrics& metrics);

    /// From the top of the first row to the bottom of the last.
    double height() const { return frames_.empty() ? 0 : frames_.back().bottom(); }

    const QRectF& frame(std::size_t item) const { return frames_[item]; }

    /// The items of the rows that reach between those two heights, in logarithmic time.
    Range itemsBetween(double top, double bottom) const;

private:
    std::vector<QRectF> frames_;
};

} // namespace Platform
