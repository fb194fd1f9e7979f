#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "profile/records/BoccePropertyType.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

// The built parts of a ball (BocceModelConfig builds them): each part a child object of the ball, owned
// here and destroyed when the part is removed.
class BocceAssembler : public engine::Cloneable<BocceAssembler> {
public:
    static constexpr float kPartScale = 0.125f;

    struct AssembledPart {
        BoccePropertyType type = BoccePropertyType::BocceBall;
        int modelIndex = 0;  // the modelID of the built model
        engine::Ref<engine::SceneObject> model;
    };

    BocceAssembler() = default;
    // A copy starts without parts: the parts of the original belong to the original's object.
    BocceAssembler(const BocceAssembler&) : Cloneable() {}

    bool HasPart(BoccePropertyType type, int id) const;
    engine::SceneObject* GetPart(BoccePropertyType type) const;
    void AddPart(engine::SceneObject* part, BoccePropertyType type, int modelIndex);
    // Makes the part a child of the ball, keeping its local pose, at local scale 0.125.
    void BoccePartInit(engine::SceneObject& boccePart);
    void RemovePart(BoccePropertyType type);
    // Gives every part's renderers the material, each keeping the texture it had (the customisation
    // preview). The second argument is not used.
    void SetMaterial(const engine::Material& mat, bool keepOldTexture);
    void SetAlpha(float alpha);

    std::vector<AssembledPart> assembledParts;
};
