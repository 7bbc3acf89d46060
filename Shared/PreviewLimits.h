#pragma once

#include <chrono>
#include <cstddef>

/// Every bound that the preview puts on a hostile source, beyond those of the library. The library
/// bounds one file and one glyph; a source can list the same costly glyph any number of times.
namespace Quillary::PreviewLimits {

/// Glyphs in one preview: four times what a compiled font can hold. Later ones are left out.
inline constexpr std::size_t glyphs = 262'144;

/// Bytes of GLIF behind one glyph, its components included. Every level of components keeps its
/// parsed file in memory, at up to 27 times the size.
inline constexpr std::size_t glyphBytes = std::size_t{8} << 20;

/// Points kept, and processor time spent reading, for one preview. Past either, the remaining
/// glyphs are blank. The points are those of 65,535 glyphs of about 1,000 each, and take 1 GiB.
inline constexpr std::size_t points = std::size_t{64} << 20;
inline constexpr std::chrono::seconds readingTime{10};

/// An outline that reaches farther than this many points from the view is not drawn: cutting it to
/// the view would leave too few digits.
inline constexpr double reach = 1e12;

/// The estimated steps that filling one outline may take, since filling cannot be interrupted, and
/// the processor time for all the outlines of one frame.
inline constexpr double fillingSteps = 2e8;
inline constexpr std::chrono::seconds paintingTime{3};

/// Items in the layer picker, and the bytes shown of each. All are measured when the list opens.
inline constexpr std::size_t layers = 1024;
inline constexpr std::size_t layerNameBytes = 80;

/// Bytes of the font's name that are laid out as text. No header is wide enough for more.
inline constexpr std::size_t fontNameBytes = 2048;

} // namespace Quillary::PreviewLimits
