#include "battle/player/PlayerAudio.h"

void PlayerAudio::PlaySound(const std::string&) {}

void PlayerAudio::StopSound(const std::string&) {}

void PlayerAudio::StopLoopSound() {}

void PlayerAudio::Tick() {}
