/*
 * Starts copies of a particle template and later destroys those whose particles have run out; the
 * caller keeps the list in between and has to call DestroyEnded repeatedly for them to go away.
 */
#include "match/Splash.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

using engine::SceneObject;

SceneObject* Splash::Play(const SceneObject* splashTemplate, engine::Vector3 position) {
    if (!splashTemplate) return nullptr;
    SceneObject* splash = SceneObject::Instantiate(*splashTemplate);
    splash->transform().SetPosition(position);
    splash->SetActive(true);
    for (auto* particles : splash->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
    return splash;
}

void Splash::DestroyEnded(std::vector<engine::Ref<SceneObject>>& splashes) {
    std::erase_if(splashes, [](const engine::Ref<SceneObject>& ref) {
        SceneObject* splash = ref.get();
        if (!splash) return true;
        // One system still alive keeps the whole splash; a copy without particle systems goes at
        // once.
        for (auto* particles : splash->GetComponentsInChildren<engine::ParticleSystem>(true))
            if (particles->IsAlive()) return false;
        engine::Object::Destroy(splash);
        return true;
    });
}
