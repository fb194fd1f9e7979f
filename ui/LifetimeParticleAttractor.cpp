/*
 * Copies the live particles into a buffer each frame, changes those near the end of their lives
 * and writes them all back. Attract either blends by the share of the window passed or steers at a
 * rate per second; optional curves shape both.
 */
#include "ui/LifetimeParticleAttractor.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

void LifetimeParticleAttractor::Awake() {
    ps = GetComponent<engine::ParticleSystem>();
}

void LifetimeParticleAttractor::Update() {
    // Looked up again in case the system was not there at Awake.
    if (!ps) ps = GetComponent<engine::ParticleSystem>();
    if (!ps || !target) return;
    size_t capacity = static_cast<size_t>(ps->maxParticles());
    // The buffer only grows, so it is not allocated anew every frame.
    if (m_Particles.size() < capacity) m_Particles.assign(capacity, {});
    int count = ps->GetParticles(m_Particles);
    engine::Vector3 to = target->transform().position();
    float frameTime = engine::Time::DeltaTime();
    for (int i = 0; i < count; ++i) Attract(m_Particles[static_cast<size_t>(i)], to, frameTime);
    ps->SetParticles(m_Particles, count);
}

void LifetimeParticleAttractor::Attract(engine::ParticleSystem::Particle& particle, engine::Vector3 to,
                                        float frameTime) const {
    // A start lifetime of 4 s and a share of 0.5 give a window of 2 s; with 1.5 s left, d is 0.25.
    float window = particle.startLifetime * minLifetimeWhenStartActing;
    float remaining = particle.remainingLifetime;
    if (remaining > window) return;
    // 0 when the window opens, 1 at death.
    float d = window != 0 ? engine::Mathf::Clamp01((window - remaining) / window) : 0;
    if (useRemainingTime) {
        float h = useCurveForSpeed ? curveForSpeed.Evaluate(d) : d;
        float p = useCurveForPosition ? curveForPosition.Evaluate(d) : d;
        // The share applies to what is left after earlier frames, so the effect compounds. Without
        // curves, d = 1 stops the particle and puts it on the target.
        particle.velocity = particle.velocity - particle.velocity * h;
        particle.position = particle.position + (to - particle.position) * p;
        return;
    }
    float v = velocitySpeed * (useCurveForSpeed ? curveForSpeed.Evaluate(d) : 1);
    // A speed of 5 at 0.02 s per frame closes 10% of the remaining distance each frame.
    float s = speed * (useCurveForPosition ? curveForPosition.Evaluate(d) : 1);
    particle.velocity = particle.velocity - particle.velocity * (v * frameTime);
    particle.position = particle.position + (to - particle.position) * (s * frameTime);
}
