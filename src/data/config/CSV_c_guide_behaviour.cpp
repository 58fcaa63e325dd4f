/*
 * Fills one tutorial behaviour row from the file's current row.
 */
#include "data/config/CSV_c_guide_behaviour.h"

void CSV_c_guide_behaviour::ReadColumns(const CSVDataFile& file)
{
    Id = file.GetInt("Id");
    BehaviourType = file.GetInt("BehaviourType");
    Param1 = file.GetString("Param1");
}
