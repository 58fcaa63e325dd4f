#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_gui_windows": the window list: name, class and template of every window.
class CSV_c_gui_windows : public CSVTable<CSV_c_gui_windows, std::string> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_gui_windows";

#define CSV_c_gui_windows_COLUMNS(COLUMN) \
    COLUMN(std::string, WindowName)       \
    COLUMN(std::string, ClassName)        \
    COLUMN(std::string, PrefabName)

    QUORVEL_CSV_COLUMNS(CSV_c_gui_windows_COLUMNS)
#undef CSV_c_gui_windows_COLUMNS

    const std::string& GetKey() const { return WindowName; }
};
