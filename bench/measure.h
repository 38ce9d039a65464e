#pragma once
// Timing a piece of game work against its baseline in the same run: microseconds and heap allocations per
// run after a warm-up, printed side by side with their ratio. Include after tests/support/alloc_counter.cpp.
#include <chrono>
#include <cstdio>
#include <functional>

#include "../tests/support/alloc_counter.h"

namespace bench {

struct Measure {
    double micros;
    double allocations;
};

inline Measure time(int runs, const std::function<void()>& run) {
    for (int i = 0; i < 50; ++i) run();  // warm: pools filled, caches loaded
    testsupport::AllocationScope scope;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) run();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return {took.count() / runs, static_cast<double>(scope.count()) / runs};
}

inline void print(const char* what, Measure m, Measure base) {
    std::printf("%-44s %9.3f us  %6.2f allocs | baseline %9.3f us  %6.2f allocs | ratio %6.2f\n", what, m.micros,
                m.allocations, base.micros, base.allocations, m.micros / base.micros);
}

}  // namespace bench
