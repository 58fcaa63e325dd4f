/*
 * Reads one ground type from the file's current row; apart from the name, the values are read as
 * integers.
 */
#include "data/config/CSV_c_elem_ground.h"

void CSV_c_elem_ground::ReadColumns(const CSVDataFile& file)
{
    groundId = file.GetInt("groundId");
    name = file.GetString("name");
    friction = file.GetInt("friction");
    brakingSpeedLimit = file.GetInt("brakingSpeedLimit");
    accelerationFactorX = file.GetInt("accelerationFactorX");
    maxspeedFatorX = file.GetInt("maxspeedFatorX");
    accelerationFactorY = file.GetInt("accelerationFactorY");
    flyAffectTime = file.GetInt("flyAffectTime");
}
