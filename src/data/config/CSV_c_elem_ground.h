/*
 * Declares the row type of the ground table, keyed by the integer groundId.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_elem_ground": ground types; row 1 is the fallback of unknown ground ids.
class CSV_c_elem_ground : public CSVTable<CSV_c_elem_ground, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_elem_ground";

// The names double as column names: ReadColumns asks the file for "maxspeedFatorX" letter for
// letter, so a rename has to cover list, reads and table.
#define CSV_c_elem_ground_COLUMNS(COLUMN) \
    COLUMN(int, groundId)                 \
    COLUMN(std::string, name)             \
    COLUMN(int, friction)                 \
    COLUMN(int, brakingSpeedLimit)        \
    COLUMN(int, accelerationFactorX)      \
    COLUMN(int, maxspeedFatorX)           \
    COLUMN(int, accelerationFactorY)      \
    COLUMN(int, flyAffectTime)

    QUORVEL_CSV_COLUMNS(CSV_c_elem_ground_COLUMNS)
#undef CSV_c_elem_ground_COLUMNS

    int GetKey() const { return groundId; }
};
