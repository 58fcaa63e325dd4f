/*
 * Picks the sound name of one randomly drawn battle music row.
 */
#include "data/config/CSV_c_audio_BGM.h"

#include "engine/Random.h"

std::string CSV_c_audio_BGM::GetOneBGMSoundName()
{
    int position = Engine::Random::Range(0, DateCount());
    return GetData(position)->SoundName;
}
