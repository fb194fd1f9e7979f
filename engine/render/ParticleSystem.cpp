#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
    emitting_ = true;
    particlesLeft_ = true;
    time_ = 0;
    sinceEmissionEnd_ = 0;
    ++playCount_;
}

void ParticleSystem::Stop(bool clear) {
    if (emitting_) sinceEmissionEnd_ = 0;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particlesLeft_ = emitting_;
    sinceEmissionEnd_ = 0;
}

bool ParticleSystem::IsAlive() const {
    return emitting_ || (particlesLeft_ && sinceEmissionEnd_ < startLifetime_);
}

void ParticleSystem::Update() {
    float dt = useUnscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (emitting_) {
        time_ += dt;
        if (!loop_ && time_ >= duration_) {
            emitting_ = false;
            sinceEmissionEnd_ = time_ - duration_;
        }
    } else if (particlesLeft_) {
        time_ += dt;
        sinceEmissionEnd_ += dt;
        if (sinceEmissionEnd_ >= startLifetime_) particlesLeft_ = false;
    }
}

}  // namespace engine
