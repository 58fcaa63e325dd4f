#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_gui_windows": the window list: name, class and template of every window.
class CSV_c_gui_windows : public CSVTable<CSV_c_gui_windows, std::string> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_gui_windows";

    std::string WindowName;
    std::string ClassName;
    std::string PrefabName;

    void ReadColumns(const CSVDataFile& file);
    const std::string& GetKey() const { return WindowName; }
};
