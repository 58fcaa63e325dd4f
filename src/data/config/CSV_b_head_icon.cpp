/*
 * Reads a row's id and icon text from the current line.
 */
#include "data/config/CSV_b_head_icon.h"

void CSV_b_head_icon::ReadColumns(const CSVDataFile& file)
{
    id = file.GetInt("id");
    Icon = file.GetString("Icon");
}
