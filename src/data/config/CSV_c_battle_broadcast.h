/*
 * Declares the row type of the quick-chat table, keyed by its button id.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_battle_broadcast": quick-chat messages by button id.
class CSV_c_battle_broadcast : public CSVTable<CSV_c_battle_broadcast, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_battle_broadcast";

// ReadColumns assigns these same names one by one, so a column renamed here has to be renamed
// there too.
#define CSV_c_battle_broadcast_COLUMNS(COLUMN) \
    COLUMN(int, ButtonId)                      \
    COLUMN(int, MsgType)                       \
    COLUMN(int, TeamContsee)                   \
    COLUMN(std::string, Content)               \
    COLUMN(std::string, MsgIcon)

    QUORVEL_CSV_COLUMNS(CSV_c_battle_broadcast_COLUMNS)
#undef CSV_c_battle_broadcast_COLUMNS

    int GetKey() const { return ButtonId; }
};
