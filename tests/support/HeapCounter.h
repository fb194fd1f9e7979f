#pragma once
#include <cstddef>
#include <functional>

namespace testsupport {

// The most heap that `fn` held at any one moment, in bytes, counting every allocation made while it ran
// (on any thread) less what it freed. Under AddressSanitizer this hooks the sanitizer's allocator, which
// replaces operator new; elsewhere it replaces operator new and delete for the test program.
size_t PeakHeapDuring(const std::function<void()>& fn);

}  // namespace testsupport
