#pragma once

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class AudioSource;
}

// Plays the game's sound: one music source and a fixed pool of sound
// sources on its own object "AudioManager", kept across scene changes. Each
// sound is a row of the sound table "c_csv/c_audio_sound". A sound starts at
// most once per rendered frame, a looping sound is not started again while it
// loops, and the two mute choices live in the preference store ("MusicMute",
// "SoundMute": muted above 0). Presentation only. Main thread only.
class AudioManager : public Engine::Behaviour {
public:
    struct SoundData {
        std::string SoundName;
        std::shared_ptr<const Engine::AudioClip> SoundClip;
        bool Loop = false;
        std::int32_t Volumn = 100;
    };

    static constexpr const char* SoundTable = "c_csv/c_audio_sound";

    static AudioManager* Instance() { return _instance.Get(); }
    static bool Valid() { return _instance.Get() != nullptr; }

    // Makes the object "AudioManager" (kept across scene changes) with the
    // manager, its sources, the sound table and the stored mute flags.
    static AudioManager* CreateInstance();
    // The same set-up on an existing manager.
    void Initialize();
    // The music source and "SoundSourceCount" sound sources (none when the
    // defaults give 0 or less).
    void AddAudioSourceComponent();
    // One SoundData per row of the sound table, clips loaded at once. A
    // repeated name is logged and the first row kept.
    void ReadSoundData();
    // Applies the stored mute flags to the sources.
    void SetMuteState();

    bool MusicMute() const;
    void SetMusicMute(bool mute);
    // Mutes or unmutes every sound source, idle ones too.
    bool SoundMute() const;
    void SetSoundMute(bool mute);

    // The source that plays the sound (after `delay` seconds when above 0), or
    // none: unknown name, every source busy, or refused (already started this
    // frame, or a looping sound still looping).
    Engine::AudioSource* PlaySound(const std::string& name, float delay = 0.0f);
    // The music source playing that sound, or none (unknown name, or already
    // started this frame).
    Engine::AudioSource* PlayMusic(const std::string& name, float delay = 0.0f);
    void StopMusic();
    // Stops the first busy source playing the sound: that source, or none.
    Engine::AudioSource* StopSound(const std::string& name);
    // Stops every busy source and forgets the looping names.
    void StopSound();
    // Stops every busy source that loops and forgets the looping names.
    void StopLoopSound();
    // The row of a sound name, or none.
    const SoundData* GetAudioClip(const std::string& name) const;
    // Handler of button clicks: PlaySound with them.
    void HandleSound(const std::string& name, float delay);

    // Registers the manager behind the battle's audio hooks and the players'
    // sound hooks; each call finds the current manager, nothing when none.
    static void InstallHooks();

    // Engine side: the class name for scene and template files.
    static void Register();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool StartSound(Engine::AudioSource& source, const SoundData& data, float delay);

    static inline Engine::Ref<AudioManager> _instance;

    Engine::Ref<Engine::AudioSource> _music;
    std::int32_t _soundSourceCount = 30;
    std::int64_t _lastPlayFrameCount = -1;
    std::set<std::string> _playingList;
    std::set<std::string> _loopList;
    std::vector<Engine::Ref<Engine::AudioSource>> _soundFreeList;
    std::vector<Engine::Ref<Engine::AudioSource>> _soundBusyList;
    std::map<std::string, SoundData> audioDic;
};
