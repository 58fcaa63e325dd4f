#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_battle_broadcast": quick-chat messages by button id.
class CSV_c_battle_broadcast : public CSVTable<CSV_c_battle_broadcast, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_battle_broadcast";

    int ButtonId{0};
    int MsgType{0};
    int TeamContsee{0};
    std::string Content;
    std::string MsgIcon;

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return ButtonId; }
};
