#include "engine/ui/Atlas.h"

namespace engine {

const Atlas::SpriteData* Atlas::GetSprite(std::string_view spriteName) const {
    for (const auto& s : sprites)
        if (s.name == spriteName) return &s;
    return nullptr;
}

}  // namespace engine
