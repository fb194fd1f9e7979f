/*
 * Finds a transform by exact name by recursing into the children in order and stopping at the
 * first match; null means the whole subtree had none.
 */
#include "foundation/TransformExtensions.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

engine::Transform* TransformExtensions::Search(engine::Transform* target, std::string_view name) {
    if (!target) throw std::invalid_argument("target");
    engine::SceneObject* object = target->gameObject();
    if (object->name() == name) return target;
    for (size_t i = 0; i < object->ChildCount(); ++i)
        if (auto* found = Search(&object->GetChild(i)->transform(), name)) return found;
    return nullptr;
}
