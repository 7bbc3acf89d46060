/*
 * Composes a name's text once, when the name is made, so that comparing and hashing need no
 * normalization.
 */
#include <Tovarine/Support/Name.h>
#include <Tovarine/Support/Unicode.h>

#include <utility>

namespace Tovarine {

Name::Name(std::string spelling) : spelling_(std::move(spelling)) {
    if (std::optional<std::string> composed = composition(spelling_)) {
        composed_ = std::make_shared<const std::string>(std::move(*composed));
    }
}

} // namespace Tovarine
