/*
 * Turns the command line into Options or throws a UsageError. The arguments are read once from
 * left to right, and an option that needs a value takes it by moving the same iterator on.
 */
#include <Host/Failure.h>
#include <Host/Options.h>

#include <charconv>

namespace Host {
namespace {

/// A snapshot of this size each way takes a gibibyte.
constexpr int longestSide = 16'384;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [stop, failure] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be used up: "900px" stops at the "p" and is refused, as are empty and
    // overflowing numbers. "-5" does parse, but fails the range below.
    const bool valid = failure == std::errc() && stop == text.end();
    return valid && 1 <= side && side <= longestSide ? std::optional(side) : std::nullopt;
}

QSize parseSize(std::string_view text) {
    // Splits at the first "x", so "900x600x2" leaves "600x2" as the height, which parseSide()
    // refuses.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = parseSide(text.substr(0, cross));
        const std::optional<int> height = parseSide(text.substr(cross + 1));
        if (width && height) {
            return {*width, *height};
        }
    }
    throw UsageError("bad size '" + std::string(text) + "': give WxH, each from 1 to " +
                     std::to_string(longestSide));
}

} // namespace

Options parseOptions(std::span<const char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        const auto value = [&] {
            if (next == arguments.end()) {
                throw UsageError(argument + " needs a value");
            }
            // The value is taken whatever it looks like: after "--snapshot", even "--size" is a
            // file name.
            return *next++;
        };

        if (argument == "--help") {
            // Returns at once, so later arguments are not checked and no source is needed.
            return {Options::Action::printHelp};
        }
        if (argument == "--version") {
            return {Options::Action::printVersion};
        }
        if (argument == "--size") {
            options.size = parseSize(value());
        } else if (argument == "--snapshot") {
            options.snapshot = value();
        } else if (argument.starts_with('-')) {
            // A source whose name starts with a dash has to be given as "./-name".
            throw UsageError("unknown option '" + argument + "'");
        } else if (argument.empty()) {
            // Refused here because an empty source stands for "none yet" below.
            throw UsageError("the source's path is empty");
        } else if (options.source.empty()) {
            options.source = argument;
        } else {
            throw UsageError("give one source at a time");
        }
    }
    if (options.source.empty()) {
        throw UsageError("no source given");
    }
    return options;
}

} // namespace Host
