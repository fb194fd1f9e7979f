#include "engine/core/Prefab.h"

#include "engine/core/SceneObject.h"

namespace engine {

SceneObject* Prefab::Instantiate(SceneObject* parent) const {
    SceneObject* root = SceneObject::Create(name_, parent);
    root->SetActive(false);
    if (builder_) builder_(*root);
    root->SetActive(true);
    return root;
}

}  // namespace engine
