#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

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

        // In texture pixels, y down from the top of the sheet.
        Rect rect() const;
        // The part inside the borders.
        Rect innerRect() const;
    };

    std::string name;
    std::vector<SpriteData> sprites;
    // The sheet the sprites are cut from; none until it is loaded.
    std::shared_ptr<const Texture> texture;
    // The sheet's colours are multiplied by their alpha, so vertex colours must be too.
    bool premultipliedAlpha = false;

    // The first sprite of that name, or null.
    const SpriteData* GetSprite(std::string_view spriteName) const;
    // The first entry, or null when there is none or it is a blank slot (an entry without a name).
    const SpriteData* FirstSprite() const;

    // A rectangle of sheet pixels as texture coordinates: x over the width and, as textures are addressed
    // from the bottom, y flipped. Unchanged without a sheet or with one of zero width or height.
    Rect ToTexCoords(Rect pixels) const;
};

}  // namespace engine
