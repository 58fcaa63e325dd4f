/*
 * Declares the row type of the red-dot reminder table, keyed by ReminderId.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_gui_reminders": red-dot reminders: kind of news, window and mark path.
class CSV_c_gui_reminders : public CSVTable<CSV_c_gui_reminders, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_gui_reminders";

// The reads in ReadColumns use these names both as fields and as column names, so the two lists
// change together.
#define CSV_c_gui_reminders_COLUMNS(COLUMN) \
    COLUMN(int, ReminderId)                 \
    COLUMN(int, ReminderType)               \
    COLUMN(std::string, WindowName)         \
    COLUMN(std::string, ReminderPath)       \
    COLUMN(std::string, PrefabName)

    QUORVEL_CSV_COLUMNS(CSV_c_gui_reminders_COLUMNS)
#undef CSV_c_gui_reminders_COLUMNS

    int GetKey() const { return ReminderId; }
};
