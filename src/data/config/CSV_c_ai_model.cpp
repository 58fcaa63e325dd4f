#include "data/config/CSV_c_ai_model.h"

void CSV_c_ai_model::ReadColumns(const CSVDataFile& file)
{
    AIModelId = file.GetInt("AIModelId");
    ModelId = file.GetInt("ModelId");
    Rate = file.GetInt("Rate");
}
