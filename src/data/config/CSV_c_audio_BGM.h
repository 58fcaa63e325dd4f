#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_audio_BGM": battle music.
class CSV_c_audio_BGM : public CSVTable<CSV_c_audio_BGM, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_audio_BGM";

#define CSV_c_audio_BGM_COLUMNS(COLUMN) \
    COLUMN(int, Id)                     \
    COLUMN(std::string, SoundName)

    QUORVEL_CSV_COLUMNS(CSV_c_audio_BGM_COLUMNS)
#undef CSV_c_audio_BGM_COLUMNS

    int GetKey() const { return Id; }

    // The "SoundName" of a row picked with the general random source;
    // std::out_of_range on an empty table.
    static std::string GetOneBGMSoundName();
};
