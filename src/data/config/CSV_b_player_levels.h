#pragma once

#include "data/config/CSVTable.h"

#include <map>
#include <optional>
#include <string>

// Table "Configs/Csv/B_csv/b_player_levels": player levels.
class CSV_b_player_levels : public CSVTable<CSV_b_player_levels, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_player_levels";

#define CSV_b_player_levels_COLUMNS(COLUMN) \
    COLUMN(int, player_level)               \
    COLUMN(int, need_exp)                   \
    COLUMN(int, coin_bonus)                 \
    COLUMN(int, friend_bonus)

    QUORVEL_CSV_COLUMNS(CSV_b_player_levels_COLUMNS)
#undef CSV_b_player_levels_COLUMNS

    int GetKey() const { return player_level; }

    // 0 until GetFastList has run, then the highest "player_level".
    static inline int MaxLevel = 0;
    // Level to row; none until GetFastList has run. Built once: not rebuilt
    // after Recycle or when the table loads later.
    static inline std::optional<std::map<int, RowPtr>> LevelFastList;

    // Builds LevelFastList and MaxLevel once; a repeated level throws
    // std::invalid_argument and leaves the map as far as it was filled.
    static void GetFastList();
    // True and the row of that level in pl when there is one.
    static bool GetLevelFast(int playerLevel, RowPtr& pl);
    // The sum of "friend_bonus" over every row (the level does not enter it).
    static int GetFriendTotalBonusCountByLevel(int playerLevel);
};
