/*
 * Picks an action time for a group by weight. The first call of
 * CSV_c_ai_template::GetOneActionTime loads the table and folds its rows by Id into the shared
 * groupList; every call then finds its group through GetGroup and lets it draw from BattleRandom.
 * An unknown id gives a default AIActionTime without a draw, so whether a group exists also
 * decides whether the generator moves on.
 */
#include "data/config/CSV_c_ai_template.h"

#include "engine/Debug.h"
#include "random/BattleRandom.h"

#include <string>

// Grows both lists together, so index i means the same line in each, and keeps totalWeight equal
// to the sum of weightList.
void AIGroupInfo::Add(int weight, float minTime_, float maxTime_, int playerRate)
{
    totalWeight += weight;
    weightList.push_back(weight);
    AIActionTime line;
    line.minTime = DFloat(minTime_);
    line.maxTime = DFloat(maxTime_);
    line.targetPlayerRate = playerRate;
    actionTimeList.push_back(line);
}

AIActionTime AIGroupInfo::GetOneActionTime() const
{
    int r = BattleRandom::Instance().Range(0, totalWeight);
    AIActionTime result;
    // This first line stands as the result when no weight covers r, as when all weights are 0.
    if (!actionTimeList.empty())
        result = actionTimeList.front();
    for (std::size_t i = 0; i < weightList.size() && i < actionTimeList.size(); ++i) {
        // With weights 2, 3 and 5, r = 4 fails 4 < 2 and drops to 2, then passes 2 < 3 and picks
        // the second line. A line of weight 0 is passed over.
        if (r < weightList[i]) {
            result = actionTimeList[i];
            break;
        }
        r -= weightList[i];
    }
    return result;
}

// Searches the groups as they stand and builds none, so GetOneActionTime calls it after the
// grouping. The pointer looks into groupList, and adding a group may invalidate it.
const AIGroupInfo* CSV_c_ai_template::GetGroup(int id)
{
    for (const AIGroupInfo& group : groupList)
        if (group.id == id)
            return &group;
    return nullptr;
}

AIActionTime CSV_c_ai_template::GetOneActionTime(int id)
{
    EnsureLoaded();
    if (!weightReady) {
        for (const RowPtr& row : csv_data) {
            AIGroupInfo* group = nullptr;
            for (AIGroupInfo& candidate : groupList)
                if (candidate.id == row->Id) {
                    group = &candidate;
                    break;
                }
            if (group == nullptr) {
                groupList.push_back(AIGroupInfo{});
                group = &groupList.back();
                group->id = row->Id;
            }
            // Such a line is kept as it stands (a pick that reaches it fails
            // inside the step on every client alike); the report names it.
            if (row->Weight < 0 || row->ActionMinTime > row->ActionMaxTime)
                Engine::Debug::LogError(std::string(Path) + ": group " + std::to_string(row->Id) + " has a line with " +
                                        (row->Weight < 0 ? "a negative weight" : "its minimum time above its maximum"));
            group->Add(row->Weight, row->ActionMinTime, row->ActionMaxTime, row->PlayerRate);
        }
        // Keeps later calls from adding the rows again, which would lengthen the lists and raise
        // the totals.
        weightReady = true;
    }
    const AIGroupInfo* group = GetGroup(id);
    return group != nullptr ? group->GetOneActionTime() : AIActionTime{};
}
