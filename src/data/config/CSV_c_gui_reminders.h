#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_gui_reminders": red-dot reminders: kind of news, window and mark path.
class CSV_c_gui_reminders : public CSVTable<CSV_c_gui_reminders, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_gui_reminders";

    int ReminderId{0};
    int ReminderType{0};
    std::string WindowName;
    std::string ReminderPath;
    std::string PrefabName;

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return ReminderId; }
};
