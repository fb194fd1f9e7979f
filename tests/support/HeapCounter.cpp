/*
 * Feeds four shared atomics from the sanitizer's hooks or from replaced global operators,
 * depending on the build, and reads them back as a peak or a count. Every allocation raises the
 * count, while live and peak move only while counting is set. The counters belong to the whole
 * process and PeakHeapDuring zeroes live and peak on entry, so its calls must not nest or overlap.
 */
#include "tests/support/HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator interface (its header ships with clang, not with gcc).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#else
#include <malloc.h>
#endif

namespace testsupport {
namespace {

std::atomic<size_t> allocations{0};
std::atomic<bool> counting{false};
// Signed, because a block allocated before counting began and freed during it takes the figure
// below zero.
std::atomic<long long> live{0};
std::atomic<long long> peak{0};

void Allocated(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!counting.load(std::memory_order_relaxed)) return;
    long long now = live.fetch_add((long long)size) + (long long)size;
    long long seen = peak.load();
    // A failed exchange reloads `seen`. With peak 100 and now 150, if another thread stores 180
    // first, `seen` becomes 180 and the loop ends without lowering the peak.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void Freed(size_t size) {
    if (counting.load(std::memory_order_relaxed)) live.fetch_sub((long long)size);
}

#if defined(__SANITIZE_ADDRESS__)
void MallocHook(const volatile void*, size_t size) {
    Allocated(size);
}
void FreeHook(const volatile void* p) {
    if (p) Freed(__sanitizer_get_allocated_size(p));
}
void Install() {
    // The static local registers the hooks once, however often Install runs.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook) != 0;
    (void)installed;
}
#else
void Install() {}
#endif

}  // namespace

size_t PeakHeapDuring(const std::function<void()>& fn) {
    Install();
    live = 0;
    peak = 0;
    counting = true;
    fn();
    counting = false;
    return size_t(peak.load());
}

AllocationScope::AllocationScope() {
    Install();
    start_ = allocations.load();
}

size_t AllocationScope::Count() const {
    return allocations.load() - start_;
}

}  // namespace testsupport

#if !defined(__SANITIZE_ADDRESS__)
// Counting replacements of the global allocation functions: the standard library's array, nothrow and
// sized forms call these.
void* operator new(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    // Charges the usable size, not the requested one, since operator delete has only the pointer
    // and must subtract the same figure.
    testsupport::Allocated(malloc_usable_size(p));
    return p;
}
void* operator new(size_t size, std::align_val_t align) {
    size_t a = static_cast<size_t>(align);
    // Rounds up to a multiple of the alignment for aligned_alloc: 100 bytes at 64 give 163 / 64 *
    // 64 = 128. Size 0 stays 0 and takes one full alignment unit instead.
    size_t rounded = (size + a - 1) / a * a;
    void* p = std::aligned_alloc(a, rounded ? rounded : a);
    if (!p) throw std::bad_alloc();
    testsupport::Allocated(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    testsupport::Freed(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    operator delete(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}
#endif
