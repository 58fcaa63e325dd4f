#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_loading_background": loading screen backgrounds by loading index name.
class CSV_c_loading_background : public CSVTable<CSV_c_loading_background, std::string> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_loading_background";

    std::string LoadingIndex;
    std::string PrefabName;

    void ReadColumns(const CSVDataFile& file);
    const std::string& GetKey() const { return LoadingIndex; }
};
