/*
 * Declares the row type of the text table, keyed by TextId; TextLocalization copies its rows into
 * a map and then recycles them.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_text_config": the text table.
class CSV_c_text_config : public CSVTable<CSV_c_text_config, std::string> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_text_config";

#define CSV_c_text_config_COLUMNS(COLUMN) \
    COLUMN(std::string, TextId)           \
    COLUMN(std::string, SimplifiedChinese)

    QUORVEL_CSV_COLUMNS(CSV_c_text_config_COLUMNS)
#undef CSV_c_text_config_COLUMNS

    const std::string& GetKey() const { return TextId; }
};
