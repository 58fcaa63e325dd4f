/*
 * Declares the row type of the tutorial step table, keyed by Id.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_guide_template": tutorial steps in file order.
class CSV_c_guide_template : public CSVTable<CSV_c_guide_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_guide_template";

// The two parameters differ in type: Param1 is kept as text, while Param2 is read as a float.
#define CSV_c_guide_template_COLUMNS(COLUMN) \
    COLUMN(int, Id)                          \
    COLUMN(int, CompleteType)                \
    COLUMN(std::string, Param1)              \
    COLUMN(float, Param2)

    QUORVEL_CSV_COLUMNS(CSV_c_guide_template_COLUMNS)
#undef CSV_c_guide_template_COLUMNS

    int GetKey() const { return Id; }
};
