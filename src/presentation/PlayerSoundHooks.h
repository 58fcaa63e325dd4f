#pragma once

#include <functional>
#include <string>

namespace Engine {
class AudioSource;
}

// Where the characters' sounds are played: the audio manager of the
// application shell registers these at start-up. Until then no audio
// exists, nothing plays and every call gives none. Main thread only.
struct PlayerSoundHooks {
    // Whether an audio manager is there to play.
    static std::function<bool()> AudioExists;
    // Plays the sound of that name now: the source it plays on, or none.
    static std::function<Engine::AudioSource*(const std::string& soundName)> PlaySound;
    // Stops the sound of that name: the source it stopped, or none.
    static std::function<Engine::AudioSource*(const std::string& soundName)> StopSound;

    // Puts the silent defaults back.
    static void ResetToDefaults();
};
