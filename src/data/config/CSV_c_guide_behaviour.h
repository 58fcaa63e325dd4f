#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_guide_behaviour": tutorial behaviours; several rows per step.
class CSV_c_guide_behaviour : public CSVTable<CSV_c_guide_behaviour, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_guide_behaviour";

    int Id{0};
    int BehaviourType{0};
    std::string Param1;

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return Id; }
};
