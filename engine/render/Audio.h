#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A sound by name. Nothing is decoded or played; the length only tells how long a play lasts.
struct AudioClip {
    std::string name;
    float length = 1;  // seconds

    static std::shared_ptr<const AudioClip> Create(std::string name, float length = 1);
};

// Plays clips. Every play is recorded so that tests can see what was heard; plays run on real time.
class AudioSource final : public Cloneable<AudioSource> {
public:
    struct PlayRecord {
        std::string clip;
        float volume = 1;  // the source's volume times the one-shot scale
        bool oneShot = false;
        double at = 0;  // unscaled time of the play
    };

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Plays the source's clip from the start (nothing without a clip or while the source is inactive).
    void Play();
    // Plays a clip once on top of whatever plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();
    // The source's own clip is playing (one-shots do not count).
    bool isPlaying() const;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

protected:
    void OnEnable() override;

private:
    bool CanPlay(const char* what) const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    double startedAt_ = 0;
    std::vector<PlayRecord> plays_;
};

}  // namespace engine
