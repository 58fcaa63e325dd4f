#pragma once

#include "data/config/CSVTable.h"

#include <string>
#include <vector>

// Table "Configs/Csv/C_csv/c_ai_name": bot names.
class CSV_c_ai_name : public CSVTable<CSV_c_ai_name, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_ai_name";

#define CSV_c_ai_name_COLUMNS(COLUMN) \
    COLUMN(int, Id)                   \
    COLUMN(std::string, Name)

    QUORVEL_CSV_COLUMNS(CSV_c_ai_name_COLUMNS)
#undef CSV_c_ai_name_COLUMNS

    int GetKey() const { return Id; }

    // size different rows in the order drawn, each index drawn with
    // BattleRandom's integer Range over the rows not yet taken. Every draw
    // advances the battle's generator, so every client that calls this at the
    // same point of the simulation gets the same names. A size of 0 or less
    // gives an empty list without a draw; a size above the row count throws
    // std::out_of_range (the names drawn so far are lost).
    static std::vector<RowPtr> GetRandomList(int size);
};
