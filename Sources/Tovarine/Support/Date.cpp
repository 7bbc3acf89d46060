/*
 * Converts between UTC seconds and fixed-width text, with the calendar types of <chrono> deciding
 * which days exist.
 */
#include <Tovarine/Support/Date.h>
#include <Tovarine/Support/Numbers.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace Tovarine {

using namespace std::chrono;

std::optional<Date> parseDate(std::string_view text) {
    // Both the pattern for the text's digits and marks and the source of the units it leaves out.
    static constexpr std::string_view earliest = "0000-01-01T00:00:00";
    const auto sameShape = [](char a, char b) { return isDigit(b) ? isDigit(a) : a == b; };

    if (!text.ends_with('Z')) {
        return std::nullopt;
    }
    text.remove_suffix(1);
    // Without its Z, text of 4, 7, 10, 13, 16 or 19 characters ends after a unit. Longer text can
    // pass this test but not the comparison, whose pattern stops at 19.
    const bool endsAfterUnit = text.size() >= 4 && text.size() % 3 == 1;
    if (!endsAfterUnit || !std::ranges::equal(text, earliest.substr(0, text.size()), sameShape)) {
        return std::nullopt;
    }

    const auto unit = [&](std::size_t start, std::size_t length = 2) {
        // For "2026-12", unit(8) starts past the end and takes "01" from `earliest`.
        const std::string_view source = start < text.size() ? text : earliest;
        return static_cast<unsigned>(*parseInteger(source.substr(start, length)));
    };
    const year_month_day date(year(static_cast<int>(unit(0, 4))), month(unit(5)), day(unit(8)));
    if (!date.ok() || unit(11) > 23 || unit(14) > 59 || unit(17) > 59) {
        return std::nullopt;
    }
    return sys_days(date) + hours(unit(11)) + minutes(unit(14)) + seconds(unit(17));
}

std::optional<std::string> formatDate(Date date) {
    if (date < sys_days(year(0) / 1 / 1) || date >= sys_days(year(10'000) / 1 / 1)) {
        return std::nullopt;
    }
    // floor() rounds towards the past, so `time` stays within 0 to 86399 before 1970 too.
    const sys_days midnight = floor<days>(date);
    const year_month_day calendar(midnight);
    const auto time = static_cast<int>((date - midnight).count());
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(calendar.year()), static_cast<unsigned>(calendar.month()),
                  static_cast<unsigned>(calendar.day()), time / 3600, time / 60 % 60, time % 60);
    return text.data();
}

} // namespace Tovarine
