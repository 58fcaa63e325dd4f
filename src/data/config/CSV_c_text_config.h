#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_text_config": the text table.
class CSV_c_text_config : public CSVTable<CSV_c_text_config, std::string> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_text_config";

    std::string TextId;
    std::string SimplifiedChinese;

    void ReadColumns(const CSVDataFile& file);
    const std::string& GetKey() const { return TextId; }
};
