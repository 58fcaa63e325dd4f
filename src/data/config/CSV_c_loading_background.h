/*
 * Declares the row type of the loading background table.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_loading_background": loading screen backgrounds by loading index name.
class CSV_c_loading_background : public CSVTable<CSV_c_loading_background, std::string> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_loading_background";

#define CSV_c_loading_background_COLUMNS(COLUMN) \
    COLUMN(std::string, LoadingIndex)            \
    COLUMN(std::string, PrefabName)

    // The key is a text despite the word index in its name, so look-ups take a string, not a
    // number.
    QUORVEL_CSV_COLUMNS(CSV_c_loading_background_COLUMNS)
#undef CSV_c_loading_background_COLUMNS

    const std::string& GetKey() const { return LoadingIndex; }
};
