/*
 * Indexes the level rows by player_level and adds up friend bonuses. GetLevelFast has GetFastList
 * build the shared map before it searches, while the bonus sum walks the table itself.
 */
#include "data/config/CSV_b_player_levels.h"

void CSV_b_player_levels::GetFastList()
{
    if (LevelFastList)
        return;
    auto& rows = AllData();
    // Created only after AllData has returned, so a load that throws leaves it unset and the next
    // call tries again.
    LevelFastList.emplace();
    for (const auto& row : rows) {
        if (!LevelFastList->emplace(row->player_level, row).second)
            throw std::invalid_argument(std::string(Path) + ": repeated player_level " +
                                        std::to_string(row->player_level));
        // MaxLevel starts at 0, so levels 3, 7 and 5 leave 7.
        if (row->player_level > MaxLevel)
            MaxLevel = row->player_level;
    }
}

bool CSV_b_player_levels::GetLevelFast(int playerLevel, RowPtr& pl)
{
    GetFastList();
    auto it = LevelFastList->find(playerLevel);
    if (it == LevelFastList->end()) {
        pl = nullptr;
        return false;
    }
    pl = it->second;
    return true;
}

int CSV_b_player_levels::GetFriendTotalBonusCountByLevel(int playerLevel)
{
    (void)playerLevel;
    int sum = 0;
    for (const auto& row : AllData())
        sum += row->friend_bonus;
    return sum;
}
