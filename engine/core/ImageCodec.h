#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Texture.h"

namespace engine {

// PNG files to textures, through libpng; every image the game shows is a PNG (downloaded pictures, the ad
// atlas, the image cache's own copies), and a format it never reads is one it never exposes. Outside data is
// decoded only within bounds, all checked before any pixel is decoded: a file larger than kMaxFileBytes, or
// an image wider or taller than kMaxSide, is refused; besides the pixels themselves (at most
// kMaxSide x kMaxSide x 4 bytes) the decoder holds at most kMaxWorkingBytes of heap, and a file that would
// need more is refused.
class ImageCodec {
public:
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static constexpr int kMaxSide = 4096;
    static constexpr size_t kMaxWorkingBytes = 1u << 20;

    // None for bytes that are no PNG, a broken one, or one out of bounds.
    static std::optional<Texture> Decode(std::string_view bytes);
    // The PNG file of a texture; none for one whose size does not match its pixels.
    static std::optional<std::string> EncodePng(const Texture& texture);
};

}  // namespace engine
