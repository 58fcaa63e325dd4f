#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_ai_template": bot timing lines; rows sharing an Id form one group.
class CSV_c_ai_template : public CSVTable<CSV_c_ai_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_ai_template";

#define CSV_c_ai_template_COLUMNS(COLUMN) \
    COLUMN(int, Id)                       \
    COLUMN(int, Weight)                   \
    COLUMN(float, ActionMinTime)          \
    COLUMN(float, ActionMaxTime)          \
    COLUMN(int, PlayerRate)

    QUORVEL_CSV_COLUMNS(CSV_c_ai_template_COLUMNS)
#undef CSV_c_ai_template_COLUMNS

    int GetKey() const { return Id; }
};
