#include "data/config/CSV_c_audio_BGM.h"

#include "data/config/GeneralRandom.h"

void CSV_c_audio_BGM::ReadColumns(const CSVDataFile& file)
{
    Id = file.GetInt("Id");
    SoundName = file.GetString("SoundName");
}

std::string CSV_c_audio_BGM::GetOneBGMSoundName()
{
    int position = GeneralRandom::Range(0, DateCount());
    return GetData(position)->SoundName;
}
