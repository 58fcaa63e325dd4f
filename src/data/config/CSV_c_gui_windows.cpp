/*
 * Fills one window row with its three texts, by column name.
 */
#include "data/config/CSV_c_gui_windows.h"

void CSV_c_gui_windows::ReadColumns(const CSVDataFile& file)
{
    WindowName = file.GetString("WindowName");
    ClassName = file.GetString("ClassName");
    PrefabName = file.GetString("PrefabName");
}
