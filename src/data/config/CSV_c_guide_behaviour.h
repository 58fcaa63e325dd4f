/*
 * Declares the row type of the tutorial behaviour table.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_guide_behaviour": tutorial behaviours; several rows per step.
class CSV_c_guide_behaviour : public CSVTable<CSV_c_guide_behaviour, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_guide_behaviour";

#define CSV_c_guide_behaviour_COLUMNS(COLUMN) \
    COLUMN(int, Id)                           \
    COLUMN(int, BehaviourType)                \
    COLUMN(std::string, Param1)

    // Id serves as the key although rows may share it, so one Id can stand for more than one
    // behaviour.
    QUORVEL_CSV_COLUMNS(CSV_c_guide_behaviour_COLUMNS)
#undef CSV_c_guide_behaviour_COLUMNS

    int GetKey() const { return Id; }
};
