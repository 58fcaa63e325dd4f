/*
 * Tracks what each source is playing by comparing the unscaled clock with a start time, and
 * reports starts, stops and changes to the backend. started_ says a sound was asked for, reported_
 * that the backend was told of it; a delayed start has only the first until RunPending finds it
 * due. Sources register themselves in a shared list on construction and leave it on destruction.
 */
#include "engine/AudioSource.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Presentation.h"
#include "engine/Time.h"

#include <algorithm>

namespace Engine {

std::vector<AudioSource*>& AudioSource::All()
{
    static std::vector<AudioSource*> sources;
    return sources;
}

AudioSource::AudioSource()
{
    static std::uint64_t next = 0;
    // Incremented before use, so ids start at 1 and 0 is not given to a source.
    id_ = ++next;
    All().push_back(this);
}

AudioSource::~AudioSource() { std::erase(All(), this); }

void AudioSource::Report(AudioCall::Kind kind) const
{
    AudioCall call;
    call.kind = kind;
    call.source = id_;
    if (clip_) {
        call.clip = clip_->Path();
        call.length = clip_->Length();
    }
    call.volume = volume_;
    call.loop = loop_;
    call.mute = mute_;
    Presentation::GetBackend().Audio(call);
}

void AudioSource::ReportChange() const
{
    // A pending start is not reported as changed: its later Play call carries the values current
    // at that time.
    if (started_ && reported_ && IsPlaying())
        Report(AudioCall::Kind::Change);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    if (clip == clip_)
        return;
    // Must come before the swap, because Stop reads the old clip to decide whether it is still
    // playing and to fill in the report.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_)
        return;
    volume_ = volume;
    ReportChange();
}

void AudioSource::SetLoop(bool loop)
{
    if (loop == loop_)
        return;
    bool was = IsPlaying();
    loop_ = loop;
    if (was)
        ReportChange();
}

void AudioSource::SetMute(bool mute)
{
    if (mute == mute_)
        return;
    mute_ = mute;
    ReportChange();
}

bool AudioSource::CanPlay() const
{
    if (!clip_)
        return false;
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning(Name() + ": a disabled audio source cannot play");
        return false;
    }
    return true;
}

void AudioSource::Play()
{
    if (!CanPlay())
        return;
    Stop();
    started_ = true;
    reported_ = true;
    startAt_ = Time::UnscaledTime();
    Report(AudioCall::Kind::Play);
}

void AudioSource::PlayDelayed(float seconds)
{
    if (seconds <= 0.0f) {
        Play();
        return;
    }
    if (!CanPlay())
        return;
    Stop();
    started_ = true;
    reported_ = false;
    startAt_ = Time::UnscaledTime() + seconds;
}

void AudioSource::Stop()
{
    if (!started_)
        return;
    // Taken before the flags are cleared, since IsPlaying depends on them. A sound that already
    // ran out sends no Stop.
    bool heard = reported_ && IsPlaying();
    started_ = false;
    reported_ = false;
    if (heard)
        Report(AudioCall::Kind::Stop);
}

bool AudioSource::IsPlaying() const
{
    if (!started_ || !clip_)
        return false;
    // Also true before startAt_, which covers a pending delay: started at 10 s with a delay of 3
    // and a clip of 2, it holds until 15 s.
    return loop_ || Time::UnscaledTime() < startAt_ + clip_->Length();
}

void AudioSource::RunPending()
{
    double now = Time::UnscaledTime();
    auto sources = All();
    for (AudioSource* source : sources) {
        // startAt_ stays at the due time even if this call comes later, so the end is counted from
        // there.
        if (source->started_ && !source->reported_ && now >= source->startAt_) {
            source->reported_ = true;
            source->Report(AudioCall::Kind::Play);
        }
        if (source->started_ && !source->IsPlaying())
            source->started_ = false; // ran to its end
    }
}

} // namespace Engine
