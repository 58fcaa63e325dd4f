/*
 * Holds one row of the coin table, with the rank values available both as named members and as a
 * list. For each line InitCSVTable makes a row, runs ReadColumns for the members and then
 * OnReadRow for rankCoinList, both on the same current line.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>
#include <vector>

// Table "Configs/Csv/B_csv/b_game_coin": coin rewards per room.
class CSV_b_game_coin : public CSVTable<CSV_b_game_coin, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_game_coin";

// Each name is also the column text looked up in the file, so renaming a member changes which
// column is read.
#define CSV_b_game_coin_COLUMNS(COLUMN) \
    COLUMN(int, RoomID)                 \
    COLUMN(int, BreakParam)             \
    COLUMN(int, CrownParam)             \
    COLUMN(int, Rank01)                 \
    COLUMN(int, Rank02)                 \
    COLUMN(int, Rank03)                 \
    COLUMN(int, Rank04)                 \
    COLUMN(int, Rank05)                 \
    COLUMN(int, Rank06)                 \
    COLUMN(int, Rank07)                 \
    COLUMN(int, Rank08)                 \
    COLUMN(int, Rank09)                 \
    COLUMN(int, Rank10)                 \
    COLUMN(int, Rank11)                 \
    COLUMN(int, Rank12)

    QUORVEL_CSV_COLUMNS(CSV_b_game_coin_COLUMNS)
#undef CSV_b_game_coin_COLUMNS

    // The twelve rank values in order (Rank01 ... Rank12).
    std::vector<int> rankCoinList;

    // Appends to rankCoinList, so it must run once per row; a second run would leave 24 values.
    void OnReadRow(CSVDataFile& csvFile) override;
    int GetKey() const { return RoomID; }
};
