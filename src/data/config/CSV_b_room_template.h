/*
 * Holds one room type per row: its numeric settings, its texts and the experience values. Rows are
 * keyed by RoomID, and CSVTable loads them on first use, keeps them in file order and finds them
 * by that key. The class adds no state or look-up of its own.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_room_template": room types, the game modes a player selects.
class CSV_b_room_template : public CSVTable<CSV_b_room_template, int> {
public:
    // Handed to AssetManager::Load and also put at the front of the table's error messages.
    static constexpr const char* Path = "Configs/Csv/B_csv/b_room_template";

// A column's type here selects the ReadCell overload, so a value with a fraction needs float, as
// the three bonuses have.
#define CSV_b_room_template_COLUMNS(COLUMN) \
    COLUMN(int, RoomID)                     \
    COLUMN(int, RoomType)                   \
    COLUMN(int, PlayerCount)                \
    COLUMN(int, RoomTime)                   \
    COLUMN(int, TimeCanEnter)               \
    COLUMN(int, RoomTask)                   \
    COLUMN(int, OpenLevel)                  \
    COLUMN(int, MapsID)                     \
    COLUMN(int, Showtype)                   \
    COLUMN(int, InitAI)                     \
    COLUMN(int, AIMax)                      \
    COLUMN(int, AIModel)                    \
    COLUMN(std::string, RommDes)            \
    COLUMN(std::string, Name)               \
    COLUMN(std::string, TeamText)           \
    COLUMN(std::string, Image)              \
    COLUMN(std::string, TaskDescription)    \
    COLUMN(int, BaseExp)                    \
    COLUMN(float, KillExpBonus)             \
    COLUMN(float, AttackExpBonus)           \
    COLUMN(float, StarExpBonus)             \
    COLUMN(int, KillMaxCount)               \
    COLUMN(int, AttackMaxCount)             \
    COLUMN(int, StarMaxCount)

    // Has to stand between the #define and the #undef, since the list is expanded at this point.
    QUORVEL_CSV_COLUMNS(CSV_b_room_template_COLUMNS)
#undef CSV_b_room_template_COLUMNS

    int GetKey() const { return RoomID; }
};
