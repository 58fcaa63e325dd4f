#include "data/config/CSV_c_ai_template.h"

void CSV_c_ai_template::ReadColumns(const CSVDataFile& file)
{
    Id = file.GetInt("Id");
    Weight = file.GetInt("Weight");
    ActionMinTime = file.GetFloat("ActionMinTime");
    ActionMaxTime = file.GetFloat("ActionMaxTime");
    PlayerRate = file.GetInt("PlayerRate");
}
