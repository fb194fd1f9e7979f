#pragma once
#include <cstddef>
#include <functional>

namespace testsupport {

// Heap use as the test programs and benchmarks measure it: under AddressSanitizer through the sanitizer's
// allocator hooks (its allocator serves operator new), elsewhere by replacing the global operator new and
// delete for the program. Both count every allocation made on any thread.

// The most heap that `fn` held at any one moment, in bytes, counting what it allocated less what it freed.
size_t PeakHeapDuring(const std::function<void()>& fn);

// The number of heap allocations since the scope began.
class AllocationScope {
public:
    AllocationScope();
    size_t Count() const;

private:
    size_t start_;
};

}  // namespace testsupport
