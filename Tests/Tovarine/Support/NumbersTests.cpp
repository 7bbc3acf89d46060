/*
 * Checks that parsing and formatting numbers ignore the locale of the process, which the fixture
 * sets to one with a decimal comma.
 */
#include <Tovarine/Support/Numbers.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace Tovarine;

namespace {

/// Every test here runs in a locale that writes one and a half as "1,5".
class Numbers : public testing::Test {
    // LOCPATH directs setlocale to the test's own locale data and is needed just for that call.
    // The assertion on the decimal point makes sure the comma is really in force, without which
    // the tests would prove little.
    void SetUp() override {
        ::setenv("LOCPATH", LOCALES, 1);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE"), nullptr);
        ::unsetenv("LOCPATH");
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    // The locale belongs to the whole process, so it must be reset before other tests run.
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

} // namespace

TEST_F(Numbers, RealsReadAsInTheCLocale) {
    const std::vector<std::pair<const char*, double>> cases{
        {"0", 0},
        {"-120", -120},
        {"007", 7},
        {"1.5", 1.5},
        {"+1.5", 1.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"0x1.8p1", 3},
        {"-0x10", -16},
        {"inf", HUGE_VAL},
        {"-Infinity", -HUGE_VAL},
        {"1e999", HUGE_VAL},
        {"1e-999", 0},
        {"12345678901234567890", 12345678901234567890.0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseReal(text), value) << text;
        // No expected value is -1, so a fallback taken by mistake would show.
        EXPECT_EQ(parseRealOr(text, -1), value) << text;
    }
    EXPECT_TRUE(std::isnan(parseReal("nan").value()));
    // -0 equals 0, so only the sign bit can tell them apart.
    EXPECT_TRUE(std::signbit(parseRealOr("-0", 1)));

    for (const char* text : {"", "-", "abc", "1,5", "+1,5", " 1", "1 ", "1px", "--1", "1e", "0x"}) {
        EXPECT_EQ(parseReal(text), std::nullopt) << text;
        EXPECT_EQ(parseRealOr(text, -1), -1) << text;
    }
}

TEST_F(Numbers, IntegersMustFitAndStandAlone) {
    EXPECT_EQ(parseInteger("+42"), 42);
    EXPECT_EQ(parseInteger("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(parseInteger("00fF", 16), 255);
    // Even in base 16 a "0x" prefix is refused. The last text is 2^63, one above the largest
    // std::int64_t.
    for (const char* text : {"", "+", "+-1", "0x41", " 1", "1.0", "8000000000000000"}) {
        EXPECT_EQ(parseInteger(text, 16), std::nullopt) << text;
    }
}

TEST_F(Numbers, SixDigitsAreThoseOfPrintf) {
    // The exponent form begins at 1e6 and below 0.0001, as with %g; 123.4567 is rounded to six
    // digits.
    const std::vector<std::pair<double, const char*>> cases{
        {500, "500"},   {-12.5, "-12.5"},   {123.4567, "123.457"}, {999'999, "999999"},
        {1e6, "1e+06"}, {0.0001, "0.0001"}, {0.00001, "1e-05"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatSixDigits(value), text);
    }
}

TEST_F(Numbers, ExactTextReadsBackExactly) {
    // These include the smallest normal magnitude, the smallest subnormal and the largest finite
    // double.
    for (const double value :
         {0.1, 1.0 / 3, -2.2250738585072014e-308, 5e-324, 1.7976931348623157e308}) {
        EXPECT_EQ(parseReal(formatExact(value).c_str()), value);
    }
}
