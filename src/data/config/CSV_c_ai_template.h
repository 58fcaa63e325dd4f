#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_ai_template": bot timing lines; rows sharing an Id form one group.
class CSV_c_ai_template : public CSVTable<CSV_c_ai_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_ai_template";

    int Id{0};
    int Weight{0};
    float ActionMinTime{0};
    float ActionMaxTime{0};
    int PlayerRate{0};

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return Id; }
};
