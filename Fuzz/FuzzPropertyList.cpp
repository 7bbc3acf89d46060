/*
 * Checks that property lists survive being written and read. The input is used twice: as a value
 * to be written, where failure to read it back is a finding, and as a file to be read, which the
 * library may refuse. checkReadsBack() is the common test of both.
 */
#include "Require.h"

#include <Tovarine/FontInfo.h>
#include <Tovarine/FontInfoV1.h>

#include <algorithm>

using namespace Tovarine;

namespace {

void checkReadsBack(const PropertyList& list) {
    const Bytes written = writePropertyList(list);
    const PropertyList read = [&] {
        try {
            return readPropertyList(written);
        } catch (const DecodingError& error) {
            require(false, error.what());
            // Not reached, since require() aborts, but it spares the lambda a path that returns
            // nothing.
            throw;
        }
    }();
    require(read == list, "what is written reads back equal");
    require(writePropertyList(read) == written, "writing is stable");
}

/// Any bytes as data, and as a text and a key if XML can hold them.
void checkAsValue(const Bytes& input) {
    checkReadsBack(input);
    const std::string text(textOf(input));
    try {
        checkReadsBack(Dictionary{{text, text}});
    } catch (const EncodingError&) {
        const auto isPrintable = [](char byte) { return byte >= ' ' && byte <= '~'; };
        // A control character excuses a refusal. Empty text counts as printable, so it must be
        // writable.
        require(!std::ranges::all_of(text, isPrintable), "printable text can be written");
    }
}

void checkAsFile(const Bytes& input) {
    try {
        const PropertyList list = readPropertyList(input);
        checkReadsBack(list);
        // The comparison starts from `info`, so `list` itself need not survive the decoding.
        const PropertyList info = encode(decode<FontInfo>(list));
        require(encode(decode<FontInfo>(info)) == info, "font info survives its coding");
        checkReadsBack(encode(FontInfo(decode<FontInfoV1>(list))));
    } catch (const Error&) {
        // Refusing is always allowed; any other exception is a finding.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const Bytes input(data, data + size);
    checkAsValue(input);
    checkAsFile(input);
    return 0;
}
