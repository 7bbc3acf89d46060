/*
 * Converts between bytes and Base64 through an unsigned integer used as a bit buffer, in which
 * bits already used drift upwards until they fall off, while masking or narrowing keeps them out
 * of the result.
 */
#include <Tovarine/Support/Base64.h>

namespace Tovarine {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string formatBase64(const Bytes& bytes) {
    std::string text;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += alphabet[bits >> (bitCount - 6) & 63];
        }
    }
    // Two or four bits can remain, and zeros fill them up to six: the byte 0x4D gives 010011 and
    // 010000, so "TQ==".
    if (bitCount > 0) {
        text += alphabet[bits << (6 - bitCount) & 63];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<Bytes> parseBase64(std::string_view text) {
    Bytes bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char digit : text.substr(0, text.find_last_not_of("= \t\r\n") + 1)) {
        if (digit == ' ' || digit == '\t' || digit == '\r' || digit == '\n') {
            continue;
        }
        const std::size_t value = alphabet.find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<char>(bits >> bitCount));
        }
    }
    // Two or three last digits still complete a byte, but one holds only six bits.
    const bool endsInLoneDigit = bitCount == 6;
    return endsInLoneDigit ? std::nullopt : std::optional(std::move(bytes));
}

} // namespace Tovarine
