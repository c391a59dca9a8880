#pragma once
// The larger and the smaller of two numbers, as the printouts and the job window's total labels
// compare widths, heights and line counts. Equal values answer the second.
namespace spanwright {

template <class T> constexpr T MaxValue(T a, T b) { return a > b ? a : b; }

template <class T> constexpr T MinValue(T a, T b) { return a < b ? a : b; }

} // namespace spanwright
