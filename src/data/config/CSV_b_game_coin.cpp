#include "data/config/CSV_b_game_coin.h"

#include <cstdio>

void CSV_b_game_coin::ReadColumns(const CSVDataFile& file)
{
    RoomID = file.GetInt("RoomID");
    BreakParam = file.GetInt("BreakParam");
    CrownParam = file.GetInt("CrownParam");
    Rank01 = file.GetInt("Rank01");
    Rank02 = file.GetInt("Rank02");
    Rank03 = file.GetInt("Rank03");
    Rank04 = file.GetInt("Rank04");
    Rank05 = file.GetInt("Rank05");
    Rank06 = file.GetInt("Rank06");
    Rank07 = file.GetInt("Rank07");
    Rank08 = file.GetInt("Rank08");
    Rank09 = file.GetInt("Rank09");
    Rank10 = file.GetInt("Rank10");
    Rank11 = file.GetInt("Rank11");
    Rank12 = file.GetInt("Rank12");
}

void CSV_b_game_coin::OnReadRow(CSVDataFile& csvFile)
{
    for (int i = 1; i <= 12; ++i) {
        char column[8];
        std::snprintf(column, sizeof column, "Rank%02d", i);
        rankCoinList.push_back(csvFile.GetInt(column));
    }
}
