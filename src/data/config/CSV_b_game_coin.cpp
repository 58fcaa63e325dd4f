/*
 * Gathers the twelve rank columns of the current row into one list.
 */
#include "data/config/CSV_b_game_coin.h"

#include <cstdio>

void CSV_b_game_coin::OnReadRow(CSVDataFile& csvFile)
{
    for (int i = 1; i <= 12; ++i) {
        char column[8];
        // %02d pads the number, so 1 gives "Rank01"; each name takes 7 of the 8 bytes, terminator
        // included.
        std::snprintf(column, sizeof column, "Rank%02d", i);
        rankCoinList.push_back(csvFile.GetInt(column));
    }
}
