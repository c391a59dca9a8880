#include "app/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// A sanitizer that checks the heap brings operators of its own, and its checks of them (a block of
// new[] given back by delete) would be lost to a replacement: there nothing is counted.
#if defined(__SANITIZE_ADDRESS__)
#define SPANWRIGHT_ALLOCATIONS_UNCOUNTED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define SPANWRIGHT_ALLOCATIONS_UNCOUNTED
#endif
#endif

namespace {
std::atomic<std::int64_t> g_live{0};
}

namespace spanwright::testing_support {

std::optional<std::int64_t> LiveAllocations()
{
#ifdef SPANWRIGHT_ALLOCATIONS_UNCOUNTED
    return std::nullopt;
#else
    return g_live.load();
#endif
}

} // namespace spanwright::testing_support

#ifndef SPANWRIGHT_ALLOCATIONS_UNCOUNTED

// The standard library's other forms (new[], nothrow, sized and array deletes) call these two; the
// forms with an alignment of their own neither, and are not counted.
void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    g_live.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void operator delete(void* block) noexcept
{
    if (block == nullptr) return;
    g_live.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

#endif
