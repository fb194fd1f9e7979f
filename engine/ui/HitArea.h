#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The area through which the input camera routes touches to an object; a disabled one takes none.
class HitArea : public Component {
public:
    HitArea() = default;
    HitArea(const HitArea& other) : Component(), center(other.center), size(other.size) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HitArea>(*this); }

    Vector3 center;
    Vector3 size{100, 100, 0};
};

}  // namespace engine
