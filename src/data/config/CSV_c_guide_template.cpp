/*
 * Fills one tutorial step from the file's current row, by column name.
 */
#include "data/config/CSV_c_guide_template.h"

void CSV_c_guide_template::ReadColumns(const CSVDataFile& file)
{
    Id = file.GetInt("Id");
    CompleteType = file.GetInt("CompleteType");
    Param1 = file.GetString("Param1");
    Param2 = file.GetFloat("Param2");
}
