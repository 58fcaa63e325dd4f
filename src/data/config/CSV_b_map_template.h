#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_map_template": battle maps: map id to the scene to load.
class CSV_b_map_template : public CSVTable<CSV_b_map_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_map_template";

    int Id{0};
    std::string MapName;

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return Id; }
};
