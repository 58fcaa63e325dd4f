#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_guide_template": tutorial steps in file order.
class CSV_c_guide_template : public CSVTable<CSV_c_guide_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_guide_template";

    int Id{0};
    int CompleteType{0};
    std::string Param1;
    float Param2{0};

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return Id; }
};
