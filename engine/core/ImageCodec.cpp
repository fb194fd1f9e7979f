#include "engine/core/ImageCodec.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>

// The PNG writer of libstb; its header declares it only in the implementation part.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride_bytes, int x, int y,
                                                int n, int* out_len);

namespace engine {

std::optional<Texture> ImageCodec::Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxFileBytes) return std::nullopt;
    auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), &stbi_image_free);
    if (!pixels) return std::nullopt;
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.assign(pixels.get(), pixels.get() + size_t(width) * size_t(height) * 4);
    return texture;
}

std::optional<std::string> ImageCodec::EncodePng(const Texture& texture) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() != size_t(texture.width) * size_t(texture.height) * 4)
        return std::nullopt;
    int length = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> png(
        stbi_write_png_to_mem(texture.pixels.data(), texture.width * 4, texture.width, texture.height, 4,
                              &length),
        &free);
    if (!png || length <= 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(png.get()), size_t(length));
}

}  // namespace engine
