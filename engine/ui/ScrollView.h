#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Panel;

// Drags the content of the clipping panel on its own object along the axes it may move on.
class ScrollView : public Cloneable<ScrollView> {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };

    Movement movement = Movement::Horizontal;
    // With Custom: a non-zero x lets it move horizontally, a non-zero y vertically.
    Vector2 customMovement{1, 0};

    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    // The panel on the scroll view's own object, or null.
    Panel* panel() const;
};

}  // namespace engine
