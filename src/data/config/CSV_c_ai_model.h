#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_ai_model": bot skin groups: group id, character skin and weight.
class CSV_c_ai_model : public CSVTable<CSV_c_ai_model, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_ai_model";

#define CSV_c_ai_model_COLUMNS(COLUMN) \
    COLUMN(int, AIModelId)             \
    COLUMN(int, ModelId)               \
    COLUMN(int, Rate)

    QUORVEL_CSV_COLUMNS(CSV_c_ai_model_COLUMNS)
#undef CSV_c_ai_model_COLUMNS

    int GetKey() const { return AIModelId; }
};
