/*
 * Holds one id and icon text per row, keyed by id for the look-ups of CSVTable.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_head_icon": head pictures.
class CSV_b_head_icon : public CSVTable<CSV_b_head_icon, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_head_icon";

// The spelling, lower-case id included, is the column name asked of the file.
#define CSV_b_head_icon_COLUMNS(COLUMN) \
    COLUMN(int, id)                     \
    COLUMN(std::string, Icon)

    QUORVEL_CSV_COLUMNS(CSV_b_head_icon_COLUMNS)
#undef CSV_b_head_icon_COLUMNS

    int GetKey() const { return id; }
};
