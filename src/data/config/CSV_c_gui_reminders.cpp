/*
 * Fills one reminder row from the file's current row: two integers first, then three texts.
 */
#include "data/config/CSV_c_gui_reminders.h"

void CSV_c_gui_reminders::ReadColumns(const CSVDataFile& file)
{
    ReminderId = file.GetInt("ReminderId");
    ReminderType = file.GetInt("ReminderType");
    WindowName = file.GetString("WindowName");
    ReminderPath = file.GetString("ReminderPath");
    PrefabName = file.GetString("PrefabName");
}
