/*
 * Checks how decoded values convert between numeric kinds and how a failure is located by file and
 * key.
 */
#include <Helpers/Failures.h>
#include <Helpers/Source.h>
#include <Tovarine/Support/Coding.h>

#include <cmath>

using namespace Tovarine;
using enum DecodingError::Kind;

TEST(Coding, NumbersCrossKindsOnlyWithoutLoss) {
    EXPECT_EQ(decode<double>(1000), 1000.0);
    EXPECT_EQ(decode<std::int64_t>(-12.0), -12);
    // A fraction, 2^63 (one more than the largest std::int64_t), infinity and NaN have no integer
    // equivalent. They are corrupted data, not a wrong type.
    for (const double real : {12.5, 0x1p63, HUGE_VAL, std::nan("")}) {
        EXPECT_FAILURE(decode<std::int64_t>(real), failsDecoding(dataCorrupted)) << real;
    }
    EXPECT_FAILURE(decode<std::int64_t>("3"), failsDecoding(typeMismatch));
    EXPECT_FAILURE(decode<double>(true), failsDecoding(typeMismatch));
    EXPECT_FAILURE(decode<bool>(1), failsDecoding(typeMismatch));
}

TEST(Coding, FailuresNameTheFileAndTheKeys) {
    using Table = std::map<Name, std::map<Name, bool>>;
    const Source source;
    // The table wants a boolean two levels down, so the message must list the file, then the outer
    // key, then the inner one.
    source.setLib(Xml::entry("outer", "dict", Xml::entry("inner", "string", "yes")));
    EXPECT_FAILURE(decodeFile<Table>(source / "lib.plist"),
                   failsDecoding(typeMismatch, "lib.plist: outer: inner: expected a boolean"));
}
