#pragma once

#include <Tovarine/Support/Name.h>

#include <cstdint>
#include <map>
#include <vector>

namespace Tovarine {

/// The content of groups.plist: each group's glyph names, in order.
using Groups = std::map<Name, std::vector<Name>>;

/// The content of kerning.plist: first member, then second member, then the value.
using Kerning = std::map<Name, std::map<Name, std::int64_t>>;

} // namespace Tovarine
