#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_head_icon": head pictures.
class CSV_b_head_icon : public CSVTable<CSV_b_head_icon, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_head_icon";

    int id{0};
    std::string Icon;

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return id; }
};
