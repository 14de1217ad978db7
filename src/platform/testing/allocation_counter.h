// Counts heap allocations made through operator new, for benchmarks that report
// "allocations per frame". Link allocation_counter.cpp into the program (it replaces the
// global operator new and delete with counting ones over malloc and free).
#pragma once

namespace platform::testing {

// Allocations since the program started.
long long AllocationCount();

}  // namespace platform::testing
