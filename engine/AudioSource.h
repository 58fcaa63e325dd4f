#pragma once

#include "engine/AudioClip.h"
#include "engine/Backend.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// Plays one clip at a time through the backend. Times are in unscaled
// seconds (a paused game's sounds still end). IsPlaying is true from Play
// (or PlayDelayed, while the delayed start is pending) until Stop or, for a
// clip that does not loop, until its length has passed since it started.
// The backend hears of a start when it happens (a delayed start at the
// first render seam it is due), of Stop only for a start it heard of, and
// of volume, mute and loop changes while playing. Disabling the source or
// its object stops it.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume); // clamped to [0, 1]
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Without a clip nothing plays; a disabled source (or one on an
    // inactive object) refuses with a warning.
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    bool IsPlaying() const;
    // Started but not yet heard (a pending delayed start).
    bool IsPending() const { return started_ && !reported_; }

    // A number naming this source in the backend's audio calls.
    std::uint64_t Id() const { return id_; }

    // Engine side: starts the delayed sounds that are due.
    static void RunPending();

protected:
    void OnDisable() override { Stop(); }

private:
    bool CanPlay() const;
    void Report(AudioCall::Kind kind) const;
    void ReportChange() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool started_ = false;
    bool reported_ = false;
    double startAt_ = 0.0;
    std::uint64_t id_ = 0;
    static std::vector<AudioSource*>& All();
};

} // namespace Engine
