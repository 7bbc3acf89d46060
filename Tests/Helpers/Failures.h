#pragma once

#include <Tovarine/Support/Error.h>

#include <gmock/gmock.h>

// Matchers for a function that throws.

/// Throws that UFOError or GlifError.
template <typename CodedError>
auto failsWith(const CodedError& error) {
    return testing::Throws<CodedError>(testing::Eq(error));
}

/// Throws a DecodingError of that kind, whose message holds `mention`.
inline auto failsDecoding(Tovarine::DecodingError::Kind kind, const std::string& mention = {}) {
    using Tovarine::DecodingError;
    return testing::Throws<DecodingError>(
        testing::AllOf(testing::Property(&DecodingError::kind, kind),
                       testing::Property(&DecodingError::what, testing::HasSubstr(mention))));
}

/// Throws a FileError whose message holds `mention`.
inline auto failsOnFile(const std::string& mention) {
    return testing::ThrowsMessage<Tovarine::FileError>(testing::HasSubstr(mention));
}

#define EXPECT_FAILURE(expression, matcher) EXPECT_THAT([&] { (void)(expression); }, matcher)
