#pragma once
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class DestroyUtil {
public:
    // Makes the object survive every later scene load; nothing for none.
    static void KeepAcrossSceneLoads(engine::Ref<engine::SceneObject> object);
};
