#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_map_template": battle maps: map id to the scene to load.
class CSV_b_map_template : public CSVTable<CSV_b_map_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_map_template";

#define CSV_b_map_template_COLUMNS(COLUMN) \
    COLUMN(int, Id)                        \
    COLUMN(std::string, MapName)

    QUORVEL_CSV_COLUMNS(CSV_b_map_template_COLUMNS)
#undef CSV_b_map_template_COLUMNS

    int GetKey() const { return Id; }
};
