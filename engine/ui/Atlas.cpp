#include "engine/ui/Atlas.h"

namespace engine {

Rect Atlas::SpriteData::rect() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
}

Rect Atlas::SpriteData::innerRect() const {
    return {static_cast<float>(x + borderLeft), static_cast<float>(y + borderTop),
            static_cast<float>(width - borderLeft - borderRight),
            static_cast<float>(height - borderTop - borderBottom)};
}

const Atlas::SpriteData* Atlas::GetSprite(std::string_view spriteName) const {
    for (const auto& s : sprites)
        if (s.name == spriteName) return &s;
    return nullptr;
}

const Atlas::SpriteData* Atlas::FirstSprite() const {
    return sprites.empty() || sprites.front().name.empty() ? nullptr : &sprites.front();
}

Rect Atlas::ToTexCoords(Rect pixels) const {
    if (!texture || texture->width == 0 || texture->height == 0) return pixels;
    float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    float yMin = 1 - (pixels.y + pixels.height) / h;
    float yMax = 1 - pixels.y / h;
    return {pixels.x / w, yMin, pixels.width / w, yMax - yMin};
}

}  // namespace engine
