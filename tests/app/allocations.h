#pragma once
// The allocations the window tests' program holds: every block taken through the global operator
// new (and new[], nothrow and sized forms, which lead to it) and not yet given back. Counted for the
// whole run in every thread, by the replacement of the global operator new and delete that
// allocations.cpp makes; a test compares the count at two moments, as a count of live objects.
#include <cstdint>
#include <optional>

namespace spanwright::testing_support {

// The blocks taken and not given back since the program started; none where this build does not
// count them (a sanitizer's allocator takes the operators over).
std::optional<std::int64_t> LiveAllocations();

} // namespace spanwright::testing_support
