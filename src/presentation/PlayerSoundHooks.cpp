/*
 * Gives the three sound hooks silent defaults from the start, since calling an empty std::function
 * would throw; ResetToDefaults assigns the same defaults again, replacing whatever was registered.
 */
#include "presentation/PlayerSoundHooks.h"

namespace {
bool NoAudio() { return false; }
Engine::AudioSource* NoSource(const std::string&) { return nullptr; }
} // namespace

std::function<bool()> PlayerSoundHooks::AudioExists = NoAudio;
std::function<Engine::AudioSource*(const std::string&)> PlayerSoundHooks::PlaySound = NoSource;
std::function<Engine::AudioSource*(const std::string&)> PlayerSoundHooks::StopSound = NoSource;

void PlayerSoundHooks::ResetToDefaults()
{
    AudioExists = NoAudio;
    PlaySound = NoSource;
    StopSound = NoSource;
}
