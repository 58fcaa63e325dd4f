/*
 * Declares the row type of the mode introduction table, keyed by Id.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_guide_mode": mode introductions by room id.
class CSV_c_guide_mode : public CSVTable<CSV_c_guide_mode, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_guide_mode";

// DescriptionPrefabList is held as one unsplit text; ReadColumns stores it as read, so splitting
// is left to the user.
#define CSV_c_guide_mode_COLUMNS(COLUMN) \
    COLUMN(int, Id)                      \
    COLUMN(int, RoomType)                \
    COLUMN(int, RoomTaskType)            \
    COLUMN(std::string, Prefab)          \
    COLUMN(std::string, DescriptionPrefabList)

    QUORVEL_CSV_COLUMNS(CSV_c_guide_mode_COLUMNS)
#undef CSV_c_guide_mode_COLUMNS

    int GetKey() const { return Id; }
};
