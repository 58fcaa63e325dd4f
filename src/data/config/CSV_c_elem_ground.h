#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_elem_ground": ground types; row 1 is the fallback of unknown ground ids.
class CSV_c_elem_ground : public CSVTable<CSV_c_elem_ground, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_elem_ground";

    int groundId{0};
    std::string name;
    int friction{0};
    int brakingSpeedLimit{0};
    int accelerationFactorX{0};
    int maxspeedFatorX{0};
    int accelerationFactorY{0};
    int flyAffectTime{0};

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return groundId; }
};
