#include <gtest/gtest.h>

#include "core/lists/timber_dimension.h"

namespace spanwright {
namespace {

TEST(TimberDimension, TheFirstFailingTestGivesItsMessage)
{
    struct Case {
        const char* dimension;
        const char* message; // empty: passes
        double depth = 0, breadth = 0;
    };
    const Case cases[] = {
        {"90x45", "", 90, 45},
        {"  90 x 45 ", "", 90, 45},
        {"90.5x45", "", 90.5, 45},
        {"9999x999", "", 9999, 999},
        {"9999x9999", "", 9999, 9999},
        {"1e2x45", "", 100, 45},
        {"90X45", "Invalid format for Dimension"},
        {"9045", "Invalid format for Dimension"},
        {"", "Invalid format for Dimension"},
        {"x45", "Depth portion of Dimension must be numeric"},
        {"abcx45", "Depth portion of Dimension must be numeric"},
        {"0x45", "Depth portion of Dimension must be greater than zero"},
        {"-90x45", "Depth portion of Dimension must be greater than zero"},
        {"10000x45", "Depth portion of Dimension is too large (9999 is maximum)"},
        {"9999.5x45", "Depth portion of Dimension is too large (9999 is maximum)"},
        {"0xabc", "Depth portion of Dimension must be greater than zero"}, // the depth is tested first
        {"90xabc", "Breadth portion of Dimension must be numeric"},
        {"90x", "Breadth portion of Dimension must be numeric"},
        {"90x45x3", "Breadth portion of Dimension must be numeric"},
        {"90x0", "Breadth portion of Dimension must be greater than zero"},
        {"90x10000", "Breadth portion of Dimension is too large (9999 is maximum)"},
    };
    for (const auto& c : cases) {
        const auto check = CheckTimberDimension(c.dimension);
        EXPECT_EQ(check.Message, c.message) << c.dimension;
        EXPECT_EQ(static_cast<bool>(check), std::string(c.message).empty()) << c.dimension;
        if (check) {
            EXPECT_EQ(check.Dimension->Depth, c.depth) << c.dimension;
            EXPECT_EQ(check.Dimension->Breadth, c.breadth) << c.dimension;
        }
    }
}

} // namespace
} // namespace spanwright
