#pragma once
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

// Pulls the particles of the particle system on its object towards `target` during the last part of
// their lives (the last `minLifetimeWhenStartActing` of each one's lifetime), slowing them as it goes.
class LifetimeParticleAttractor : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ps;
    std::vector<engine::ParticleSystem::Particle> m_Particles;
    engine::Ref<engine::SceneObject> target;
    float speed = 5;
    float velocitySpeed = 5;
    float minLifetimeWhenStartActing = 0.5f;
    // Blend by the share of the window already passed instead of steering at a speed.
    bool useRemainingTime = false;
    bool useCurveForSpeed = false;
    engine::AnimationCurve curveForSpeed;
    bool useCurveForPosition = false;
    engine::AnimationCurve curveForPosition;

protected:
    void Awake() override;
    void Update() override;

private:
    void Attract(engine::ParticleSystem::Particle& particle, engine::Vector3 to, float frameTime) const;
};
