#pragma once

#include "data/config/CSVTable.h"

#include <string>
#include <vector>

// Table "Configs/Csv/B_csv/b_game_coin": coin rewards per room.
class CSV_b_game_coin : public CSVTable<CSV_b_game_coin, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_game_coin";

    int RoomID{0};
    int BreakParam{0};
    int CrownParam{0};
    int Rank01{0};
    int Rank02{0};
    int Rank03{0};
    int Rank04{0};
    int Rank05{0};
    int Rank06{0};
    int Rank07{0};
    int Rank08{0};
    int Rank09{0};
    int Rank10{0};
    int Rank11{0};
    int Rank12{0};

    // The twelve rank values in order (Rank01 ... Rank12).
    std::vector<int> rankCoinList;

    void ReadColumns(const CSVDataFile& file);
    void OnReadRow(CSVDataFile& csvFile) override;
    int GetKey() const { return RoomID; }
};
