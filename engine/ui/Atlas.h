#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sprite atlas: named rectangles of one texture, each with the borders that stay unscaled when the
// sprite is sliced and the transparent paddings around it. Sprite widgets share atlases by pointer.
class Atlas {
public:
    struct SpriteData {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
        int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    };

    std::string name;
    std::vector<SpriteData> sprites;

    // The first sprite of that name, or null.
    const SpriteData* GetSprite(std::string_view spriteName) const;
};

}  // namespace engine
