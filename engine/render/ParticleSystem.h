#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A particle effect as a timeline of emission: it emits for `duration` seconds (forever when looping) and
// stays alive until the last particle's lifetime has passed. Nothing is simulated or drawn: the particles
// it holds are what scripts (and tests) write into it, read back for components that steer them.
class ParticleSystem final : public Cloneable<ParticleSystem> {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 0;
        float remainingLifetime = 0;
    };

    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds > 0 ? seconds : 0; }
    // Plays when its object becomes active.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }

    // How many particles it holds at most.
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Copies the live particles into the front of the buffer, as many as fit; gives how many.
    int GetParticles(std::vector<Particle>& buffer) const;
    // The live particles become the first `count` of the buffer (at most maxParticles).
    void SetParticles(const std::vector<Particle>& buffer, int count);

    // Starts (or restarts) the emission.
    void Play();
    // Ends the emission; live particles play out. With clear they vanish at once.
    void Stop(bool clear = false);
    void Clear();
    // Emitting now.
    bool isPlaying() const { return emitting_; }
    bool isStopped() const { return !IsAlive(); }
    // Emitting, or particles still alive.
    bool IsAlive() const;
    // Seconds since the last Play.
    float time() const { return time_; }
    int playCount() const { return playCount_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float duration_ = 5;
    bool loop_ = true;
    float startLifetime_ = 5;
    bool playOnAwake_ = true;
    bool useUnscaledTime_ = false;
    int maxParticles_ = 1000;
    std::vector<Particle> particles_;

    bool emitting_ = false;
    bool particlesLeft_ = false;
    float time_ = 0;
    float sinceEmissionEnd_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
