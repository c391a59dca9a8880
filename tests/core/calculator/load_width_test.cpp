/*
 * Checks the calculators that turn spans typed as text into a load width or roof area, again as
 * text. Results are rounded to two decimals with ties going to the even digit, and a needed span
 * that is blank or not a number gives no value. The routines are called directly first, then
 * through RunCalculator, which picks one by enum value and passes on the bearer type. The last
 * test covers CalculatorBoxText, which fits a number into the result box.
 */
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

#include "core/calculator/load_width.h"

using namespace spanwright;

namespace {

// The expected value when there is no result, which differs from "0": two spans of 0 do give the
// text "0".
const std::optional<std::string> kNothing;

// One pair of spans with both expected results: the mean (a + b) / 2, and half of the first plus
// the whole second. For 3 and 4.5 these are 3.75 and 1.5 + 4.5 = 6.
struct TwoSpanCase {
    const char* a;
    const char* b;
    std::optional<std::string> mean;
    std::optional<std::string> halfPlus;
};

TEST(LoadWidthCalculators, TwoSpanRoutinesRoundHalfEvenAndWriteShortestText)
{
    const TwoSpanCase cases[] = {
        {"3", "4.5", "3.75", "6"},
        {"3", "4", "3.5", "5.5"},
        {"1.25", "1.5", "1.38", "2.12"}, // 1.375 to 1.38; 2.125 to 2.12
        {"3.25", "2", "2.62", "3.62"},   // 2.625 to 2.62; 3.625 to 3.62
        {"3.6", "0.9", "2.25", "2.7"},
        {"4.8", "1.2", "3", "3.6"},
        {"2.4", "3.6", "3", "4.8"},
        {" 3 ", "  4.5", "3.75", "6"}, // blanks around a span are trimmed
        {"0", "0", "0", "0"},
        {"-3", "1", "-1", "-0.5"}, // no lower bound
        {"3", "", kNothing, kNothing},
        {"", "3", kNothing, kNothing},
        {"3", "   ", kNothing, kNothing},
        {"3", "abc", kNothing, kNothing},
        {"3", "4.2x", kNothing, kNothing},
        {"3,5", "4", kNothing, kNothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(CalcMeanOfSpans(c.a, c.b), c.mean);
        EXPECT_EQ(CalcMeanOfJoistSpans(c.a, c.b), c.mean);
        // The order of the arguments matters here, as only the first span is halved: 3.6 and 0.9
        // give 2.7, but swapped they would give 4.05.
        EXPECT_EQ(CalcHalfSpanPlusSpan(c.a, c.b), c.halfPlus);
        EXPECT_EQ(CalcHalfJoistSpanPlusSpan(c.a, c.b), c.halfPlus);
    }
}

TEST(LoadWidthCalculators, RoofAreaIsMeanUnderpurlinTimesMeanRafterSpan)
{
    EXPECT_EQ(CalcRoofAreaSupported("2.5", "3.5", "3", "4"), "10.5");
    // Only the product is rounded: 2.375 x 3.05 = 7.24375. Rounding the first mean to 2.38
    // beforehand would end in 7.26.
    EXPECT_EQ(CalcRoofAreaSupported("2.35", "2.4", "3", "3.1"), "7.24"); // 7.24375
    EXPECT_EQ(CalcRoofAreaSupported("3", "5", "4", "6"), "20");
    EXPECT_EQ(CalcRoofAreaSupported("3", "5", "4", ""), kNothing); // three of four spans
    EXPECT_EQ(CalcRoofAreaSupported("3", "x", "4", "6"), kNothing);
}

TEST(LoadWidthCalculators, HalfSpanNeedsOnlyTheFirstSpan)
{
    EXPECT_EQ(CalcHalfSpan("3.7"), "1.85");
    EXPECT_EQ(CalcHalfSpan("2.25"), "1.12"); // 1.125 to the even digit
    EXPECT_EQ(CalcHalfSpan(""), kNothing);
}

TEST(LoadWidthCalculators, BearerTypeChoosesTheRoutine)
{
    EXPECT_EQ(CalcFloorLoadWidthByBearerType(0, "3.7", "9"), "1.85");   // one side only: span 2 ignored
    EXPECT_EQ(CalcFloorLoadWidthByBearerType(0, "3.7", "abc"), "1.85"); // even when it is not a number
    EXPECT_EQ(CalcFloorLoadWidthByBearerType(1, "3.6", "3.0"), "3.3");  // both sides: the mean
    // Unlike type 0, type 1 needs the second span, so a blank one leaves no result.
    EXPECT_EQ(CalcFloorLoadWidthByBearerType(1, "3.6", ""), kNothing);
    EXPECT_EQ(CalcFloorLoadWidthByBearerType(2, "4", "1.2"), "3.2");            // with overhang: half plus span
    EXPECT_EQ(CalcFloorLoadWidthByBearerType(std::nullopt, "4", "1.2"), "3.2"); // none selected: likewise
}

TEST(LoadWidthCalculators, RunCalculatorFollowsTheFramesRoutine)
{
    const std::string_view two[] = {"3", "4"};
    // The spans are paired in order, (3 + 5) / 2 x (4 + 6) / 2 = 20; pairing 3 with 4 and 5 with 6
    // would give 19.25.
    const std::string_view four[] = {"3", "5", "4", "6"};
    EXPECT_EQ(RunCalculator(CalculatorRoutine::MeanOfSpans, two), "3.5");
    EXPECT_EQ(RunCalculator(CalculatorRoutine::HalfSpanPlusSpan, two), "5.5");
    EXPECT_EQ(RunCalculator(CalculatorRoutine::RoofAreaSupported, four), "20");
    EXPECT_EQ(RunCalculator(CalculatorRoutine::ByBearerType, two, 0), "1.5");
    EXPECT_EQ(RunCalculator(CalculatorRoutine::ByBearerType, two, 1), "3.5");
}

// A width that does not fit the four-character box is rounded up, never cut down.
TEST(LoadWidthCalculators, ResultTooLongForTheBoxIsRoundedUpToFit)
{
    // Rounding to two decimals comes first, so 10.001 becomes 10 and already fits, while 10.04 is
    // still too long and goes up to 10.1. Up means towards positive infinity, so -1.25 becomes
    // -1.2. Values beyond what four characters can hold stop at 9999 and -999.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {10.04, "10.1"},  {10.56, "10.6"},  {10.75, "10.8"}, {12.25, "12.3"},  {10.001, "10"},
        {10.1, "10.1"},   {123.45, "124"},  {123.0, "123"},  {999.99, "1000"}, {1234.5, "1235"},
        {9999.4, "9999"}, {9999.6, "9999"}, {10000, "9999"}, {1e300, "9999"},  {-0.12, "-0.1"},
        {-1.25, "-1.2"},  {-100.5, "-100"}, {-5000, "-999"}, {9.995, "10"},    {3.75, "3.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CalculatorBoxText(c.value), c.text);
    }
    // Infinity is held at the upper limit like any large number, but NaN has no text at all.
    EXPECT_EQ(CalculatorBoxText(std::numeric_limits<double>::infinity()), "9999");
    EXPECT_EQ(CalculatorBoxText(std::numeric_limits<double>::quiet_NaN()), kNothing);
    // Through a calculator: spans 3, 3.5, 3 and 3.5 give 10.5625, which shows as 10.6.
    EXPECT_EQ(CalcRoofAreaSupported("3", "3.5", "3", "3.5"), "10.6");
    EXPECT_EQ(CalcHalfSpanPlusSpan("9e99", "9e99"), "9999");
}

} // namespace
