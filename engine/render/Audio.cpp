/*
 * Turns play requests into records and derives whether the source's own clip is still sounding.
 * Play sets the playing flag and start time, which isPlaying compares with unscaled time;
 * PlayOneShot only adds a record.
 */
#include "engine/render/Audio.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length > 0 ? length : 0;
    return clip;
}

void AudioSource::SetVolume(float volume) {
    // A NaN or infinite volume keeps the previous one.
    volume_ = Mathf::IsFinite(volume) ? Mathf::Clamp01(volume) : volume_;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string(what) + " ignored: the audio source of " + name() + " is not active");
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) return;
    playing_ = true;
    startedAt_ = Time::UnscaledTime();
    plays_.push_back({clip_->name, mute_ ? 0.0f : volume_, false, startedAt_});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    // A non-finite scale counts as 1 and a negative one as 0. There is no upper limit: volume 0.5
    // with scale 3 records 1.5.
    float scale = Mathf::IsFinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    plays_.push_back({clip->name, mute_ ? 0.0f : volume_ * scale, true, Time::UnscaledTime()});
}

void AudioSource::Stop() {
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_ || !isActiveAndEnabled()) return false;
    // The flag stays set when a clip runs out, so the end comes from the clock: a 2 second clip
    // started at 10 stops counting at 12.
    return loop_ || Time::UnscaledTime() - startedAt_ < clip_->length;
}

}  // namespace engine
