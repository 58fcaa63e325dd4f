#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_ai_model": bot skin groups: group id, character skin and weight.
class CSV_c_ai_model : public CSVTable<CSV_c_ai_model, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_ai_model";

    int AIModelId{0};
    int ModelId{0};
    int Rate{0};

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return AIModelId; }
};
