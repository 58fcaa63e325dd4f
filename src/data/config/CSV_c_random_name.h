#pragma once

#include "data/config/CSVTable.h"

#include <string>
#include <vector>

// Table "Configs/Csv/C_csv/c_random_name": name parts of random player names.
class CSV_c_random_name : public CSVTable<CSV_c_random_name, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_random_name";

#define CSV_c_random_name_COLUMNS(COLUMN) \
    COLUMN(int, Id)                       \
    COLUMN(std::string, Name)

    QUORVEL_CSV_COLUMNS(CSV_c_random_name_COLUMNS)
#undef CSV_c_random_name_COLUMNS

    int GetKey() const { return Id; }

    // Rows with "Id" up to this are first parts, rows above it last parts.
    static inline int nameDivision = 1000000;
    static inline bool ready = false;
    static inline std::vector<std::string> firstNameList;
    static inline std::vector<std::string> lastNameList;

    // A first part and a last part, each drawn with the general random
    // source (an empty part when its list is empty), joined without a space.
    // The two lists are built on the first call only.
    static std::string GetRandomName();
};
