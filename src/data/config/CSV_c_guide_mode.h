#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_guide_mode": mode introductions by room id.
class CSV_c_guide_mode : public CSVTable<CSV_c_guide_mode, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_guide_mode";

    int Id{0};
    int RoomType{0};
    int RoomTaskType{0};
    std::string Prefab;
    std::string DescriptionPrefabList;

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return Id; }
};
