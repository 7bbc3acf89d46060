/*
 * Puts ICU's operations behind functions on UTF-8 text: validation, conversion from other
 * encodings, composition, splitting into characters and case mapping. takeScalar() cuts one
 * scalar, or a stretch of invalid bytes, off the front of a view, and the loops that walk a text
 * call it until the view is empty. ICU reports failure through a status, which check() turns into
 * an Error; collect() does this for operations that write to a sink. ASCII takes a shortcut where
 * the result is known without ICU.
 */
#include <Tovarine/Support/Error.h>
#include <Tovarine/Support/Limits.h>
#include <Tovarine/Support/Unicode.h>

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace Tovarine {
namespace {

void check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw Error(std::string("Unicode operation failed: ") + u_errorName(status));
    }
}

/// Runs one of ICU's UTF-8 to UTF-8 operations.
template <typename Operation>
std::string collect(Operation operation) {
    std::string result;
    icu::StringByteSink sink(&result);
    UErrorCode status = U_ZERO_ERROR;
    operation(sink, status);
    check(status);
    return result;
}

// Counts scalars in a row that have no composition boundary before them, and stops at the first
// one over the limit, so an endless run costs little. Invalid bytes count as a space, which ends a
// run.
bool exceedsCombiningRun(std::string_view text, const icu::Normalizer2& normalizer) {
    int run = 0;
    while (!text.empty() && run <= Limits::combiningRun) {
        const auto scalar = static_cast<UChar32>(takeScalar(text).value.value_or(U' '));
        run = normalizer.hasBoundaryBefore(scalar) ? 0 : run + 1;
    }
    return run > Limits::combiningRun;
}

/// Null if ICU knows no encoding of that name.
icu::LocalUConverterPointer converterFor(const std::string& encoding) {
    // Only a name from ICU's own table is opened: it would take any other for a file to load.
    UErrorCode status = U_ZERO_ERROR;
    const char* const name = ucnv_getAlias(encoding.c_str(), 0, &status);
    // ucnv_open() gives null when it fails, so the caller has one test for both cases.
    return icu::LocalUConverterPointer(name ? ucnv_open(name, &status) : nullptr);
}

/// Puts a lone surrogate for invalid bytes, where ICU would put a character that passes for text.
void keepInvalid(const void*, UConverterToUnicodeArgs* arguments, const char*, std::int32_t,
                 UConverterCallbackReason reason, UErrorCode* status) {
    // The later reasons report a reset, a closing or a cloning of the converter, when nothing may
    // be written. For these, the error has to be cleared, or the conversion would stop at the
    // first invalid byte.
    if (reason <= UCNV_IRREGULAR) {
        constexpr char16_t surrogate = 0xDC00;
        *status = U_ZERO_ERROR;
        ucnv_cbToUWriteUChars(arguments, &surrogate, 1, 0, status);
    }
}

} // namespace

bool isAscii(std::string_view text) {
    // Taken as unsigned because a plain char may be signed, and bytes from 0x80 on would then be
    // negative and pass.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

bool isValidUtf8(std::string_view text) {
    if (isAscii(text)) {
        return true;
    }
    while (!text.empty()) {
        if (!takeScalar(text).value) {
            return false;
        }
    }
    return true;
}

bool isUpperCaseLetter(char32_t scalar) {
    const auto category = u_charType(static_cast<UChar32>(scalar));
    // A titlecase letter is a digraph whose first part is a capital, such as U+01C5.
    return category == U_UPPERCASE_LETTER || category == U_TITLECASE_LETTER;
}

// `text` must not be empty, since U8_NEXT reads a byte before it checks the length. It moves past
// at least one byte even when they are invalid, so loops over a text end; it then makes the value
// negative, which becomes an absent one. The bytes C3 A9 give U+00E9 and a length of 2.
Scalar takeScalar(std::string_view& text) {
    const auto* const units = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t length = 0;
    UChar32 value = 0;
    U8_NEXT(units, length, text.size(), value);
    const std::string_view bytes = text.substr(0, length);
    text.remove_prefix(length);
    return {value < 0 ? std::nullopt : std::optional(static_cast<char32_t>(value)), bytes};
}

void appendScalar(std::string& text, char32_t scalar) {
    std::array<std::uint8_t, U8_MAX_LENGTH> units{};
    std::size_t length = 0;
    // The macro checks nothing and encodes a lone surrogate as well, which convertedToUtf8()
    // needs: U+DC00 becomes ED B0 80, which isValidUtf8() rejects.
    U8_APPEND_UNSAFE(units, length, scalar);
    text.append(units.data(), units.data() + length);
}

// An absent result means that nothing was converted: the encoding is unnamed, unknown, ASCII or
// UTF-8. The names are compared loosely, so "utf8" counts as UTF-8.
std::optional<std::string> convertedToUtf8(std::string_view text, std::string_view encoding) {
    const std::string name(encoding);
    if (name.empty() || ucnv_compareNames(name.c_str(), "UTF-8") == 0) {
        return std::nullopt;
    }
    const icu::LocalUConverterPointer owner = converterFor(name);
    UConverter* const converter = owner.getAlias();
    if (!converter || ucnv_getType(converter) == UCNV_US_ASCII) {
        return std::nullopt;
    }

    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, keepInvalid, nullptr, nullptr, nullptr, &status);
    const icu::UnicodeString units(text.data(), icu::StringPiece(text).size(), converter, status);
    check(status);
    std::string converted;
    // Steps by scalar, so a surrogate pair becomes one four-byte sequence. ICU's own conversion to
    // UTF-8 would put U+FFFD for the lone surrogates from keepInvalid() and so hide the invalid
    // bytes.
    for (std::int32_t index = 0; index < units.length(); index = units.moveIndex32(index, 1)) {
        appendScalar(converted, static_cast<char32_t>(units.char32At(index)));
    }
    return converted;
}

std::optional<std::string> composition(std::string_view text) {
    if (isAscii(text)) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* const normalizer = icu::Normalizer2::getNFCInstance(status);
    check(status);
    // Has to come before the normalizing, which is the step that such a run would slow down.
    if (exceedsCombiningRun(text, *normalizer)) {
        return std::nullopt;
    }
    std::string composed = collect([&](icu::ByteSink& sink, UErrorCode& outcome) {
        normalizer->normalizeUTF8(0, text, sink, nullptr, outcome);
    });
    // "e" with U+0301 comes back as U+00E9; a text that is composed already gives nothing, which
    // spares Name a second copy.
    return composed == text ? std::nullopt : std::optional(std::move(composed));
}

// The views point into the bytes of `text`, which must outlive them.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    // CR LF is the only ASCII cluster longer than a byte.
    if (isAscii(text) && text.find('\r') == std::string_view::npos) {
        result.reserve(text.size());
        // By reference, because the view needs the address of the byte in `text`, not that of a
        // copy.
        for (const char& byte : text) {
            result.emplace_back(&byte, 1);
        }
        return result;
    }

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(
        utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    check(status);
    breaks->setText(source.getAlias(), status);
    check(status);
    // Over UTF-8 the boundaries are byte offsets: "e", U+0301 and "x" give 3 and 4, hence a
    // character of three bytes and one of one.
    for (int start = 0, end = 0; (end = breaks->next()) != icu::BreakIterator::DONE; start = end) {
        result.emplace_back(text.data() + start, text.data() + end);
    }
    return result;
}

std::string abbreviated(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    // Moves the cut back to the start of a scalar: "aéb" cut at 2 would split the "é", so only "a"
    // stays. The ellipsis comes on top of maxBytes.
    while (maxBytes > 0 && U8_IS_TRAIL(text[maxBytes])) {
        --maxBytes;
    }
    return std::string(text.substr(0, maxBytes)) + "\u2026";
}

std::string upperCased(std::string_view text) {
    return collect([&](icu::ByteSink& sink, UErrorCode& status) {
        // The empty locale is the root one, so "i" becomes "I" even in a Turkish environment. The
        // text may grow: "ß" becomes "SS".
        icu::CaseMap::utf8ToUpper("", 0, text, sink, nullptr, status);
    });
}

std::string caseFolded(std::string_view text) {
    return collect([&](icu::ByteSink& sink, UErrorCode& status) {
        // The default options fold fully and for no particular language: "ß" becomes "ss".
        icu::CaseMap::utf8Fold(0, text, sink, nullptr, status);
    });
}

} // namespace Tovarine
