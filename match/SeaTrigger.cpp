/*
 * Starts a splash where a collider enters, drowns through DrownBall on exit, and clears ended
 * splashes each update.
 */
#include "match/SeaTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "match/Splash.h"

void SeaTrigger::OnTriggerEnter(engine::Collider& other) {
    // A null result is not stored.
    if (engine::SceneObject* splash = Splash::Play(splashTemplate.get(), other.transform().position()))
        splashes.emplace_back(splash);
}

void SeaTrigger::OnTriggerExit(engine::Collider& other) {
    DrownBall(other);
}

void SeaTrigger::Update() {
    Splash::DestroyEnded(splashes);
}
