#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_room_template": room types, the game modes a player selects.
class CSV_b_room_template : public CSVTable<CSV_b_room_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_room_template";

    int RoomID{0};
    int RoomType{0};
    int PlayerCount{0};
    int RoomTime{0};
    int TimeCanEnter{0};
    int RoomTask{0};
    int OpenLevel{0};
    int MapsID{0};
    int Showtype{0};
    int InitAI{0};
    int AIMax{0};
    int AIModel{0};
    std::string RommDes;
    std::string Name;
    std::string TeamText;
    std::string Image;
    std::string TaskDescription;
    int BaseExp{0};
    float KillExpBonus{0};
    float AttackExpBonus{0};
    float StarExpBonus{0};
    int KillMaxCount{0};
    int AttackMaxCount{0};
    int StarMaxCount{0};

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return RoomID; }
};
