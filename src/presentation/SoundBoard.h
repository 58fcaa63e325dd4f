#pragma once

#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class AudioSource;
class GameObject;
} // namespace Engine

// Plays the sounds of the sound table ("Configs/Csv/c_csv/c_audio_sound":
// SoundName, Volumn in percent, Loop, Sound as a clip under "Audio/") on a
// pool of the engine's audio sources kept across scene changes.
class SoundBoard {
public:
    struct Row {
        std::string soundName;
        float volume = 1.0f;
        bool loop = false;
        std::string clip;
    };

    static constexpr int SourceCount = 8;

    SoundBoard();
    ~SoundBoard();
    SoundBoard(const SoundBoard&) = delete;
    SoundBoard& operator=(const SoundBoard&) = delete;

    // Plays the sound of that row on a free source: the source, or none when
    // the row or its clip is missing or every source is busy.
    Engine::AudioSource* PlaySound(const std::string& name);
    // Stops the first busy source playing that sound: the source, or none.
    Engine::AudioSource* StopSound(const std::string& name);
    // The table's row of a sound name, none when it has none.
    const Row* Find(const std::string& name) const;

private:
    void Load();
    // The sources, made again when their object is gone.
    void EnsureSources();

    bool loaded_ = false;
    std::vector<Row> rows_;
    Engine::Ref<Engine::GameObject> holder_;
    std::vector<Engine::Ref<Engine::AudioSource>> sources_;
    std::vector<std::string> playing_;
};
