#pragma once

#include <Benchmarks/Figures.h>

#include <filesystem>

// Each function prepares what is not to be timed, and returns what is.

/// Only opening, reading and closing the files behind a large preview, a component's once per use.
/// A checked read also asks for the file's kind and size, as the library must.
enum class Reads { bare, checked };
Workload readFiles(const std::filesystem::path& source, Reads reads);

/// The glyph lines of a large preview.
Workload largeLines(const std::filesystem::path& source);

/// Over the whole default layer: reading each glyph into a path, and the two quick scans.
Workload fullRead(const std::filesystem::path& source);
Workload unicodeScan(const std::filesystem::path& source);
Workload componentScan(const std::filesystem::path& source);

/// Writing that many new glyphs, and their contents file, into a new source.
Workload newGlyphs(int glyphCount);

/// Painting one frame of a large preview.
enum class Scrolled { toTop, toEnd };
Workload frame(const std::filesystem::path& source, Scrolled scrolled);

/// Runs a large `quillary --snapshot`, and gives its peak memory in MiB. The kernel counts what
/// this process held at the time towards that peak, so ask while this one is still small.
double runSnapshot(const std::filesystem::path& source);
