#pragma once
// The columns of the job record window's three list grids: the layout (jr_layout.cpp) makes the
// grids from them, and a row the window shows (jr.cpp) takes each cell's alignment from them.
namespace spanwright {

struct JobGridColumn {
    const char* heading; // "\n" between two heading lines
    int width;           // twips
    bool right;          // body alignment
    bool amount = false; // a number painted whole on one line: a dimension, a quantity, a price or a cost
};

// Each grid's text column takes what its 9135 twips leave beside the other columns, their lines and
// room for a vertical scroll bar. A quantity is as wide as a 16-bit number (-32768), which its column
// of 500 twips shows whole only in a smaller font: it is painted as an amount is. So is a dimension,
// whose parts are 16-bit numbers too ("3e4x3e4" typed is 30000x30000).
// clang-format off
inline constexpr JobGridColumn kLVLColumns[] = {
    {"Member ID", 1450, false},
    {"Member Type", 2074, false},
    {"DxB (mm)", 800, false, true},
    {"Span\n(m)", 500, true},
    {"Min. Bearing\nLength (mm)", 975, true},
    {"Order\nLength (m)", 850, true},
    {"Qty", 500, true, true},
    {"Price", 700, true, true},
    {"Cost", 1000, true, true},
};
inline constexpr JobGridColumn kOtherColumns[] = {
    {"Member Description", 5004, false},
    {"DxB (mm)", 800, false, true},
    {"Order\nLength (m)", 850, true},
    {"Qty", 500, true, true},
    {"Price", 700, true, true},
    {"Cost", 1000, true, true},
};
inline constexpr JobGridColumn kMaterialColumns[] = {
    {"Construction Material Description", 6356, false},
    {"Quantity", 800, true, true},
    {"Price", 700, true, true},
    {"Cost", 1000, true, true},
};
// clang-format on

} // namespace spanwright
