/*
 * Builds prefab copies and looks prefabs up by name.
 */
#include "engine/core/Prefab.h"

#include "engine/core/SceneObject.h"

namespace engine {

SceneObject* Prefab::Instantiate(SceneObject* parent) const {
    SceneObject* root = SceneObject::Create(name_, parent);
    root->SetActive(false);
    // An empty builder is allowed and leaves a bare root.
    if (builder_) builder_(*root);
    root->SetActive(true);
    return root;
}

// The first match wins; the pointer refers into the caller's span, so it lasts only as long as
// those elements.
const Prefab* Prefab::Find(std::span<const Prefab> prefabs, std::string_view name) {
    for (const Prefab& prefab : prefabs)
        if (prefab.name_ == name) return &prefab;
    return nullptr;
}

}  // namespace engine
