/*
 * Runs CheckTimberDimension over a table of typed texts, each with the message it should give or
 * the values it should yield. The text is split at its first small x, and the depth is judged
 * completely before the breadth. Each part must be a number, above zero and no larger than 9999.
 * The lower bound looks at the rounded millimetres, the upper one at the number as typed.
 */
#include <gtest/gtest.h>

#include "core/lists/timber_dimension.h"

namespace spanwright {
namespace {

TEST(TimberDimension, TheFirstFailingTestGivesItsMessage)
{
    // A passing dimension answers its values as typed and what a member record keeps of them, in
    // whole millimetres, a half to the even one; a part the record would keep as 0 is refused as a
    // typed 0 is.
    struct Case {
        const char* dimension;
        const char* message; // empty: passes
        // The zero defaults let a refused row stop after its message; the loop does not compare
        // these values for it.
        double depth = 0, breadth = 0;
        int keptDepth = 0, keptBreadth = 0;
    };
    // Halves go to the even neighbour: 90.5 is kept as 90, 91.5 as 92 and 2.5 as 2. So 0.5 becomes
    // 0 and is refused, while 0.5000000000001 becomes 1 and passes. In 90x45x3 the breadth is the
    // text "45x3", which is no number.
    const Case cases[] = {
        {"90x45", "", 90, 45, 90, 45},
        {"  90 x 45 ", "", 90, 45, 90, 45},
        {"90.5x45", "", 90.5, 45, 90, 45},
        {"91.5x45.5", "", 91.5, 45.5, 92, 46},
        {"1.5x2.5", "", 1.5, 2.5, 2, 2},
        {"0.6x0.51", "", 0.6, 0.51, 1, 1},
        {"0.5000000000001x45", "", 0.5000000000001, 45, 1, 45},
        {"9999x999", "", 9999, 999, 9999, 999},
        {"9999x9999", "", 9999, 9999, 9999, 9999},
        {"1e2x45", "", 100, 45, 100, 45},
        {"90X45", "Invalid format for Dimension"},
        {"9045", "Invalid format for Dimension"},
        {"", "Invalid format for Dimension"},
        {"x45", "Depth portion of Dimension must be numeric"},
        {"abcx45", "Depth portion of Dimension must be numeric"},
        {"0x45", "Depth portion of Dimension must be greater than zero"},
        {"-90x45", "Depth portion of Dimension must be greater than zero"},
        {"0.4x45", "Depth portion of Dimension must be greater than zero"},
        {"0.5x45", "Depth portion of Dimension must be greater than zero"},
        {"1e-1x45", "Depth portion of Dimension must be greater than zero"},
        {"0.4x0.4", "Depth portion of Dimension must be greater than zero"},
        {"10000x45", "Depth portion of Dimension is too large (9999 is maximum)"},
        {"9999.5x45", "Depth portion of Dimension is too large (9999 is maximum)"},
        {"9999.4x45", "Depth portion of Dimension is too large (9999 is maximum)"}, // as typed
        {"0xabc", "Depth portion of Dimension must be greater than zero"},          // the depth is tested first
        {"90xabc", "Breadth portion of Dimension must be numeric"},
        {"90x", "Breadth portion of Dimension must be numeric"},
        {"90x45x3", "Breadth portion of Dimension must be numeric"},
        {"90x0", "Breadth portion of Dimension must be greater than zero"},
        {"45x0.4", "Breadth portion of Dimension must be greater than zero"},
        {"45x0.5", "Breadth portion of Dimension must be greater than zero"},
        {"45x 5e-1 ", "Breadth portion of Dimension must be greater than zero"},
        {"90x10000", "Breadth portion of Dimension is too large (9999 is maximum)"},
    };
    for (const auto& c : cases) {
        const auto check = CheckTimberDimension(c.dimension);
        EXPECT_EQ(check.Message, c.message) << c.dimension;
        // The result's truth value must agree with its message: true exactly when the message is
        // empty.
        EXPECT_EQ(static_cast<bool>(check), std::string(c.message).empty()) << c.dimension;
        // The guard keeps Dimension from being dereferenced for a refused row.
        if (check) {
            // The typed values must come back unrounded, such as 91.5, next to the whole 92 that a
            // member record keeps.
            EXPECT_EQ(check.Dimension->Depth, c.depth) << c.dimension;
            EXPECT_EQ(check.Dimension->Breadth, c.breadth) << c.dimension;
            EXPECT_EQ(check.Dimension->DepthMillimetres, c.keptDepth) << c.dimension;
            EXPECT_EQ(check.Dimension->BreadthMillimetres, c.keptBreadth) << c.dimension;
        }
    }
}

} // namespace
} // namespace spanwright
