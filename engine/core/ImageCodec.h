#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Texture.h"

namespace engine {

// Image files (PNG, JPEG and the other common formats) to textures. Outside data is decoded only within
// bounds: a file larger than kMaxFileBytes or an image wider or taller than kMaxSide is refused before any
// pixel is decoded.
class ImageCodec {
public:
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static constexpr int kMaxSide = 4096;

    // None for bytes that are no image, or one out of bounds.
    static std::optional<Texture> Decode(std::string_view bytes);
    // The PNG file of a texture; none for one whose size does not match its pixels.
    static std::optional<std::string> EncodePng(const Texture& texture);
};

}  // namespace engine
