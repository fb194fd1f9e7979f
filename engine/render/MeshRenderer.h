#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A box in world axes: its centre and its half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    bool operator==(const Bounds&) const = default;
};

// Draws its object's mesh. Nothing is drawn; the mesh's world bounds are kept as the builder of the
// object sets them, for whoever fits something to the mesh.
class MeshRenderer final : public Renderer {
public:
    Bounds bounds;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }
};

}  // namespace engine
