#pragma once
// The dimension of an other timber member: depth, a lower-case "x" and breadth in millimetres, as
// in 90x45. The other timber member type editor and the job record window's other timber member
// dialog test a typed dimension by this one rule. A member record keeps each part in whole
// millimetres, so the rule judges a part by what the record would keep of it, not only by what was
// typed: 0.4x45 would be kept as 0x45.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spanwright {

struct TimberDimension {
    double Depth = 0; // as typed
    double Breadth = 0;
    // What a member record keeps of them: whole millimetres, a half to the even one (90.5 gives 90,
    // 91.5 gives 92).
    int16_t DepthMillimetres = 0;
    int16_t BreadthMillimetres = 0;
};

// The outcome of the rule: the two values, or the message of the first test that fails.
struct TimberDimensionCheck {
    std::optional<TimberDimension> Dimension;
    std::string Message; // empty when the dimension passes
    explicit operator bool() const { return Dimension.has_value(); }
};

// Tests the dimension, blanks around it removed, in this order:
//   no lower-case "x" (an upper-case "X" does not count)   "Invalid format for Dimension"
//   then, for the depth (the text before the first "x") and then the breadth (the text after it,
//   so 90x45x3 has the breadth 45x3):
//   not numeric          "<Part> portion of Dimension must be numeric"
//   not greater than 0, or kept as 0 in whole millimetres (0.4, 0.5 and 1e-1; 1.5 is kept as 2)
//                        "<Part> portion of Dimension must be greater than zero"
//   greater than 9999    "<Part> portion of Dimension is too large (9999 is maximum)"
// with <Part> "Depth" or "Breadth". Blanks around the "x" and fractions are allowed (90 x 45 and
// 90.5x45 pass); 9999 passes. An empty text has no "x": whether a dimension may be left empty is the
// caller's decision.
TimberDimensionCheck CheckTimberDimension(std::string_view dimension);

} // namespace spanwright
