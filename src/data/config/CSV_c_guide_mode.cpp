/*
 * Fills one mode introduction from the file's current row: three integers, then two texts.
 */
#include "data/config/CSV_c_guide_mode.h"

void CSV_c_guide_mode::ReadColumns(const CSVDataFile& file)
{
    Id = file.GetInt("Id");
    RoomType = file.GetInt("RoomType");
    RoomTaskType = file.GetInt("RoomTaskType");
    Prefab = file.GetString("Prefab");
    DescriptionPrefabList = file.GetString("DescriptionPrefabList");
}
