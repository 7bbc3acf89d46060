#pragma once

#include <Tovarine/FormatVersion.h>

#include <string>

namespace Tovarine {

/// The content of metainfo.plist.
struct MetaInfo {
    /// The identifier of the program or library that wrote the source.
    const std::string creator;
    const UFOFormatVersion formatVersion;
};

/// Stored as a dictionary in which both keys are required and any other key is ignored.
template <>
struct Coding<MetaInfo> {
    static MetaInfo decode(const PropertyList& list);
    static PropertyList encode(const MetaInfo& metaInfo);
};

} // namespace Tovarine
