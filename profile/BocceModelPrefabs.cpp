/*
 * Keeps two ball models in one fixed table that is searched by name; a model's builder adds
 * painted children to the part object it is given.
 */
#include "profile/BocceModelPrefabs.h"

#include <array>
#include <memory>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

using engine::SceneObject;

namespace {

void AddPainted(SceneObject& part, const char* name) {
    SceneObject* child = SceneObject::Create(name, &part);
    child->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>(name));
}

const std::array<engine::Prefab, 2>& Models() {
    // Built on the first call and kept until the program ends, so pointers into this table stay
    // valid.
    static const std::array<engine::Prefab, 2> models{
        engine::Prefab("BocceBallSmooth", [](SceneObject& part) { AddPainted(part, "Shell"); }),
        engine::Prefab("BocceBallBanded",
                       [](SceneObject& part) {
                           AddPainted(part, "Shell");
                           AddPainted(part, "Band");
                       }),
    };
    return models;
}

}  // namespace

const engine::Prefab* BocceModelPrefabs::Find(std::string_view name) {
    return engine::Prefab::Find(Models(), name);
}
