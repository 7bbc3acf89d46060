/*
 * Holds what the command line can ask for, with the defaults, and the help text that explains it.
 */
#pragma once

#include <QSize>

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Host {

struct Options {
    enum class Action { preview, printHelp, printVersion };

    // For the two printing actions, parseOptions() leaves the other fields at their defaults.
    Action action = Action::preview;
    std::filesystem::path source = {};
    // The help text repeats this default, so change both together.
    QSize size{900, 600};
    // Unset means a window.
    std::optional<std::filesystem::path> snapshot = {};
};

/// Reads the arguments that follow the program's name. Throws UsageError.
Options parseOptions(std::span<const char* const> arguments);

inline constexpr std::string_view helpText =
    R"(Usage: quillary [--size WxH] [--snapshot FILE.png] SOURCE.ufo

Previews a UFO font source in a window. Escape closes it.

  --size WxH           the size of the preview (default: 900x600)
  --snapshot FILE.png  write the preview to a file instead; needs no display
  --help               print this help
  --version            print the version
)";

} // namespace Host
