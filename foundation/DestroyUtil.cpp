#include "foundation/DestroyUtil.h"

#include "engine/core/SceneObject.h"

void DestroyUtil::KeepAcrossSceneLoads(engine::Ref<engine::SceneObject> object) {
    if (object) engine::SceneObject::DontDestroyOnLoad(object.get());
}
