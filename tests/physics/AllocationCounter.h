#pragma once
#include <cstddef>

namespace physicstests {

// Heap allocations through operator new since the scope began. This test program replaces the global
// operator new (also under AddressSanitizer, whose own one it takes the place of) to count them.
class AllocationScope {
public:
    AllocationScope();
    size_t Count() const;

private:
    size_t start_;
};

}  // namespace physicstests
