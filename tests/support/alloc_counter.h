#pragma once
// Counts heap allocations made through operator new on the calling thread. Linking alloc_counter.cpp
// replaces the global operator new and delete (every form) with malloc/free based ones that count.
#include <cstddef>

namespace testsupport {

// Allocations on this thread since it started.
std::size_t allocationCount();

// Allocations on this thread since the scope was made.
class AllocationScope {
public:
    AllocationScope() : start_(allocationCount()) {}
    std::size_t count() const { return allocationCount() - start_; }

private:
    std::size_t start_;
};

}  // namespace testsupport
