/*
 * Reads a row's map id and map name from the current line.
 */
#include "data/config/CSV_b_map_template.h"

void CSV_b_map_template::ReadColumns(const CSVDataFile& file)
{
    Id = file.GetInt("Id");
    MapName = file.GetString("MapName");
}
