/*
 * Fills one loading background row with its two text columns.
 */
#include "data/config/CSV_c_loading_background.h"

void CSV_c_loading_background::ReadColumns(const CSVDataFile& file)
{
    LoadingIndex = file.GetString("LoadingIndex");
    PrefabName = file.GetString("PrefabName");
}
