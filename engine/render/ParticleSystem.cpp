/*
 * Runs an emission clock that Play restarts and Update advances. When emission ends, by duration
 * or by Stop, sinceEmissionEnd_ counts up to startLifetime_ and IsAlive turns false. The stored
 * particles are separate: Update neither moves nor removes them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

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
    // Guarded so that a second Stop does not restart the countdown of particles already playing
    // out.
    if (emitting_) sinceEmissionEnd_ = 0;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles_ = std::max(count, 0);
    if (particles_.size() > static_cast<size_t>(maxParticles_))
        particles_.resize(static_cast<size_t>(maxParticles_));
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    // The caller's buffer size sets the limit; an empty buffer receives nothing.
    size_t count = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    size_t kept = std::min(
        {static_cast<size_t>(std::max(count, 0)), buffer.size(), static_cast<size_t>(maxParticles_)});
    particles_.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(kept));
}

void ParticleSystem::Clear() {
    particles_.clear();
    // An emitting system stays alive after a clear, while one that has finished emitting ends at
    // once.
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
            // Carries over the overshoot: with duration 5 and time 5.2, 0.2 seconds of the
            // lifetime have already passed.
            sinceEmissionEnd_ = time_ - duration_;
        }
    } else if (particlesLeft_) {
        time_ += dt;
        sinceEmissionEnd_ += dt;
        if (sinceEmissionEnd_ >= startLifetime_) particlesLeft_ = false;
    }
}

}  // namespace engine
