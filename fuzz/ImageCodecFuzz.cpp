// Any bytes given to the image codec: it must refuse them or give a texture within its bounds, never read
// or write outside its buffers (the sanitizers), and never hold more memory than its limits allow (the
// run's malloc and RSS limits).
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/ImageCodec.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

uint32_t ReadBigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void WriteBigEndian(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

}  // namespace

// libpng is a system library without the fuzzer's coverage, and it refuses a chunk whose checksum is wrong
// before reading it, which is what most mutations of a PNG give. So three mutations in four have their
// chunks' checksums mended, and what they changed reaches the chunk readers.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 4 == 0) return size;
    size_t at = 8;
    while (at + 12 <= size) {
        uint32_t length = ReadBigEndian(data + at);
        if (length > size - at - 12) break;
        WriteBigEndian(data + at + 8 + length, uint32_t(crc32(0, data + at + 4, length + 4)));
        at += 12 + size_t(length);
    }
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::ImageCodec;
    auto texture = ImageCodec::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!texture) return 0;
    bool inBounds = texture->width > 0 && texture->height > 0 && texture->width <= ImageCodec::kMaxSide &&
                    texture->height <= ImageCodec::kMaxSide &&
                    texture->pixels.size() == size_t(texture->width) * size_t(texture->height) * 4;
    if (!inBounds) __builtin_trap();
    return 0;
}
