/*
 * Draws distinct name rows at random from a pool that shrinks with each pick.
 */
#include "data/config/CSV_c_ai_name.h"

#include "random/BattleRandom.h"

#include <stdexcept>

std::vector<CSV_c_ai_name::RowPtr> CSV_c_ai_name::GetRandomList(int size)
{
    // A copy of the pointer list, so the erase below leaves the table whole.
    std::vector<RowPtr> pool = AllData();
    std::vector<RowPtr> result;
    for (int i = 0; i < size; ++i) {
        int index = BattleRandom::Instance().Range(0, static_cast<int>(pool.size()));
        if (pool.empty())
            throw std::out_of_range(std::string(Path) + ": more bot names asked for than the table holds");
        result.push_back(pool[static_cast<std::size_t>(index)]);
        // The rest keep their order: from A, B, C the indices 1 and 1 give B, then C.
        pool.erase(pool.begin() + index);
    }
    return result;
}
