#pragma once
// Identities of calculator and job record windows: a counter, so that no two windows of a run share
// one (two windows loaded within the same second are still told apart).
#include <cstdint>

namespace spanwright {

inline std::int64_t NextWindowIdentity()
{
    static std::int64_t last = 0;
    return ++last;
}

} // namespace spanwright
