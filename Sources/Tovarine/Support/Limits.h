#pragma once

#include <cstddef>

/// Every bound that the library puts on hostile input. Real sources stay far below all of them.
namespace Tovarine::Limits {

/// Files are read whole, and parsing one can take 27 times its size in memory.
inline constexpr std::size_t fileBytes = std::size_t{32} << 20;

/// No file system takes a longer name, and a name is copied each time its file is opened.
inline constexpr std::size_t plainNameBytes = 4096;

/// Property lists are read, compared and destroyed by recursion.
inline constexpr int propertyListDepth = 256;

/// A name quoted in an error message, which is copied again at each level that the error passes.
inline constexpr std::size_t quotedBytes = 100;

/// Only the event-driven parser honours what a document declares. It expands entities by recursion,
/// and looks at every declared attribute for every tag. Once a document has grown to 8 MiB, it may
/// be at most this many times its own size.
inline constexpr int xmlDeclarations = 64;
inline constexpr float xmlAmplification = 2;

/// Composing a run of combining marks takes quadratic time. Unicode's stream-safe text format
/// allows runs of 30; a text with a run longer than this is compared as it is spelled.
inline constexpr int combiningRun = 64;

/// The budget of one QuartzPen. Each level of components takes stack, and glyphs that each use the
/// next twice double the work at every level. Published sources reach 5, 18 and 2,266.
inline constexpr std::size_t componentDepth = 64;
inline constexpr std::size_t components = 16'384;
inline constexpr std::size_t componentPoints = 200'000;

} // namespace Tovarine::Limits
