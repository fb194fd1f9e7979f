#include "engine/core/ImageCodec.h"

#include <stb/stb_image.h>

#include <memory>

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

}  // namespace engine
