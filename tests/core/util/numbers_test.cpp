/*
 * Tests reading numbers from text, rounding them and writing them back as text. Reading has a
 * strict form, where IsNumeric and ReadNumber must accept the same texts, and a lenient one,
 * LeadingNumber, which falls back to 0. Rounding and the formats are tried on decimal halves,
 * signs that vanish with the value, infinities and the largest and smallest doubles. The last test
 * joins the two sides: what is written for a finite value must be readable again. One test changes
 * the locale of the whole process and has to put it back.
 */
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <utility>

#include "core/util/numbers.h"

namespace spanwright {
namespace {

struct NumericCase {
    const char* text;
    // Nothing means that the text is not a number, which is different from a text that reads as 0.
    std::optional<double> value;
};

TEST(Numbers, NumericTestAndReaderAgree)
{
    // Blanks may surround the number, but a tab or a line end may not. The two ends of the range
    // differ: 1e-400 is too small for a double and reads as 0, while 1e400 is too large and is
    // refused.
    const NumericCase cases[] = {
        {"4.2", 4.2},
        {"  4.2  ", 4.2},
        {"-3", -3.0},
        {"+7", 7.0},
        {"0", 0.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"-0.0", -0.0},
        {"1e-400", 0.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"4,2", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"- 3", std::nullopt},
        {"3 4", std::nullopt},
        {"4.2m", std::nullopt},
        {"1e400", std::nullopt},
        {"\t4", std::nullopt},
        {"4\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumeric(c.text), c.value.has_value());
        const auto read = ReadNumber(c.text);
        // Stops the test on a disagreement, since the comparison below would otherwise take the
        // value of an empty optional.
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *c.value);
        }
    }
}

TEST(Numbers, LeadingNumberTakesTheNumberAtTheStart)
{
    // The longest start that forms a number counts: "2e+" gives 2 because the exponent has no
    // digits, and "1,234.50" gives 1 because the comma ends the number. A text without a number at
    // its start gives 0, and so does 1e400, which a double cannot hold.
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {"  7.85", 7.85}, {"12abc", 12}, {"1,234.50", 1}, {"-5", -5},          {"+3.", 3}, {".5x", 0.5},
        {"2e3m", 2000}, {"2e", 2},        {"2e+", 2},    {"1.2.3", 1.2},  {"abc", 0},          {"", 0},    {"-", 0},
        {".", 0},       {"$4.00", 0},     {"1e400", 0},  {"0.00", 0},     {"  -0.25 ", -0.25},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << '"' << text << '"';
}

TEST(Numbers, ReadingIgnoresTheDesktopLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that the first one returned.
    const std::string saved = previous ? previous : "C";
    // German writes a decimal comma, so a reader or writer that followed the locale would fail the
    // checks below. A setlocale call that fails changes nothing, so skipping here leaves nothing
    // to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(ReadNumber("4.25"), 4.25);
    EXPECT_FALSE(IsNumeric("4,25"));
    EXPECT_EQ(ShortestDecimal(4.25), "4.25");
    EXPECT_EQ(FormatNumber(1234.5, "$###,##0.00"), "$1,234.50");
    // The locale belongs to the whole process and would carry over into later tests. The checks
    // above are EXPECT, not ASSERT, so a failed one still reaches this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, RoundsHalfToEven)
{
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    // Halves are judged by the decimal digits, not by the stored binary value: 2.675 is held as
    // slightly less than that, yet must round to 2.68. The digit before the half decides, so 2.665
    // goes down to the even 6 and 2.675 up to the even 8.
    const Case cases[] = {
        {3.625, 2, 3.62}, {3.875, 2, 3.88}, {1.675, 2, 1.68},   {2.675, 2, 2.68},
        {2.665, 2, 2.66}, {0.125, 2, 0.12}, {0.135, 2, 0.14},   {2.5, 0, 2.0},
        {3.5, 0, 4.0},    {-2.5, 0, -2.0},  {-3.625, 2, -3.62}, {1.0049, 2, 1.0},
        {9.995, 2, 10.0}, {4.2, 2, 4.2},    {0.0, 2, 0.0},      {12345.675, 2, 12345.68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.rounded);
    }
}

TEST(Numbers, ShortestDecimalText)
{
    struct Case {
        double value;
        const char* text;
    };
    // At most 15 significant digits are written, and no exponent. That turns 0.1 + 0.2 into 0.3,
    // and 123456789012345678 into 123456789012346000, with zeros filling the places after the
    // fifteenth digit.
    const Case cases[] = {
        {12.5, "12.5"},
        {12.50, "12.5"},
        {40.0, "40"},
        {7.85, "7.85"},
        {0, "0"},
        {-0.0, "0"},
        {0.3, "0.3"},
        {0.1 + 0.2, "0.3"},
        {-5.25, "-5.25"},
        {0.0000001, "0.0000001"},
        {1e20, "100000000000000000000"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {4.2, "4.2"},
        {1200, "1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShortestDecimal(c.value), c.text);
    }
}

TEST(Numbers, DisplayFormats)
{
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // In 0.0# the first decimal is always written and the second only when it is not 0. Rounding
    // comes before the sign and the grouping: -0.004 becomes 0.0 without a minus, and 999.995
    // becomes $1,000.00 with the comma its new digit needs. A minus stands before the dollar sign.
    const Case cases[] = {
        {4.2, "0.0#", "4.2"},
        {4, "0.0#", "4.0"},
        {4.25, "0.0#", "4.25"},
        {4.255, "0.0#", "4.26"},
        {3.625, "0.0#", "3.62"},
        {0.004, "0.0#", "0.0"},
        {-0.004, "0.0#", "0.0"},
        {-1.5, "0.0#", "-1.5"},
        {45, "0", "45"},
        {44.5, "0", "44"},
        {45.5, "0", "46"},
        {12.5, "$0.00", "$12.50"},
        {1234.5, "$0.00", "$1234.50"},
        {0, "$0.00", "$0.00"},
        {-5, "$0.00", "-$5.00"},
        {1234567.891, "$###,##0.00", "$1,234,567.89"},
        {999.995, "$###,##0.00", "$1,000.00"},
        {12.5, "$##,##0.00", "$12.50"},
        {-1234.5, "$##,##0.00", "-$1,234.50"},
        {123456.785, "$##,###,##0.00", "$123,456.78"},
        {0.005, "$##,###,##0.00", "$0.00"},
        {-0.001, "$0.00", "$0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " as " << c.pattern);
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text);
    }
    EXPECT_THROW(FormatNumber(1, "#.##"), std::invalid_argument);
}

TEST(Numbers, EveryFormatIsTotalOnValuesThatAreNotFinite)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        const char* text;
    } cases[] = {{inf, "Infinity"}, {-inf, "-Infinity"}, {nan, "NaN"}, {-nan, "NaN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShortestDecimal(c.value), c.text);
        EXPECT_EQ(FixedText(c.value, 2), c.text);
        for (const char* pattern : {"0.0#", "0", "$0.00", "$###,##0.00", "$##,##0.00", "$##,###,##0.00"})
            EXPECT_EQ(FormatNumber(c.value, pattern), c.text) << pattern;
        EXPECT_FALSE(IsNumeric(c.text));
    }
    EXPECT_EQ(RoundHalfEven(inf, 2), inf);
    EXPECT_EQ(RoundHalfEven(-inf, 0), -inf);
    EXPECT_TRUE(std::isnan(RoundHalfEven(nan, 2)));
    // A pattern that is not supported is refused even for a value whose text would not depend on
    // the pattern.
    EXPECT_THROW(FormatNumber(inf, "#.##"), std::invalid_argument);
}

TEST(Numbers, WhatTheFormatsWriteForAFiniteValueReadsBack)
{
    constexpr double largest = std::numeric_limits<double>::max();
    const double values[] = {largest,
                             -largest,
                             1.797693134862315e308, // rounds past the largest double at 15 digits
                             1.79769313486231e308,
                             1e308,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             12.5,
                             0.1 + 0.2};
    for (const double value : values) {
        SCOPED_TRACE(testing::Message() << value);
        const std::string shortest = ShortestDecimal(value);
        const auto read = ReadNumber(shortest);
        ASSERT_TRUE(read) << shortest;
        // The value itself need not survive, only its text: 0.1 + 0.2 is written as 0.3 and reads
        // back as a slightly different double, which is again written as 0.3.
        EXPECT_EQ(ShortestDecimal(*read), shortest); // written again, the very same text
        EXPECT_TRUE(ReadNumber(FixedText(value, 2)));
        EXPECT_TRUE(ReadNumber(FixedText(value, 0)));
        EXPECT_TRUE(std::isfinite(RoundHalfEven(value, 2)));
        // A minus sign may stay only where something other than 0 is left, so the negative
        // denormal must come back as plain 0.
        EXPECT_EQ(std::signbit(RoundHalfEven(value, 0)), std::signbit(value) && std::fabs(value) >= 0.5);
    }
    // The largest double keeps its magnitude when rounded: it neither overflows nor falls to 0.
    EXPECT_DOUBLE_EQ(RoundHalfEven(largest, 0), 1.79769313486231e308);
    EXPECT_EQ(ShortestDecimal(largest).size(), 309u);
    // Rounded to 15 digits, the largest double would end in 32 and lie above the range, and its
    // text could not be read back. The digits therefore end in 31, followed by zeros up to 309
    // digits.
    EXPECT_EQ(ShortestDecimal(largest).substr(0, 16), "1797693134862310");
    // Decimals below 0 count as 0.
    EXPECT_EQ(FixedText(2.5, -3), "2");
}

} // namespace
} // namespace spanwright
