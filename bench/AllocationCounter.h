#pragma once
// Counts heap allocations, to show that a benchmarked frame makes none. Include it in one source
// of a benchmark program only: it replaces the program's operator new and delete. Kept out of line,
// so the compiler does not pair an inlined malloc with a library delete.
#include <atomic>
#include <cstdlib>
#include <new>

static std::atomic<long> gAllocations{0};
__attribute__((noinline)) void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
