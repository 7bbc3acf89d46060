/*
 * Converts between a MetaInfo and its dictionary, with the same two keys in both directions.
 */
#include <Tovarine/MetaInfo.h>

namespace Tovarine {
namespace {

constexpr const char* creatorKey = "creator";
constexpr const char* formatVersionKey = "formatVersion";

} // namespace

MetaInfo Coding<MetaInfo>::decode(const PropertyList& list) {
    const Dictionary& dictionary = dictionaryOf(list);
    // The fields are const, so both are decoded while the object is being made.
    return {decodeRequired<std::string>(dictionary, creatorKey),
            decodeRequired<UFOFormatVersion>(dictionary, formatVersionKey)};
}

PropertyList Coding<MetaInfo>::encode(const MetaInfo& metaInfo) {
    // Unqualified, the name encode would find this method itself.
    return Dictionary{{creatorKey, metaInfo.creator},
                      {formatVersionKey, Tovarine::encode(metaInfo.formatVersion)}};
}

} // namespace Tovarine
