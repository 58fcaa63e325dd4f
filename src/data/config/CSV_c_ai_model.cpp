/*
 * Picks a model id for a group by weight. The first call sorts the table's rows into the shared
 * groupList, later calls reuse it, and an unknown group falls back to the skin table.
 */
#include "data/config/CSV_c_ai_model.h"

#include "data/config/CSV_b_skin_template.h"

int CSV_c_ai_model::GetOneModleId(int groupId)
{
    EnsureLoaded();
    if (!weightReady) {
        for (const RowPtr& row : csv_data) {
            AIModelGroupInfo* group = nullptr;
            for (AIModelGroupInfo& candidate : groupList)
                if (candidate.groupId == row->AIModelId) {
                    group = &candidate;
                    break;
                }
            if (group == nullptr) {
                groupList.push_back(AIModelGroupInfo{});
                // Points into groupList, so it is used up before the next push_back, which may
                // move the groups.
                group = &groupList.back();
                group->groupId = row->AIModelId;
            }
            group->Add(row->Rate, row->ModelId);
        }
        // Without this flag each call would add the rows to their groups again.
        weightReady = true;
    }
    for (const AIModelGroupInfo& group : groupList)
        if (group.groupId == groupId)
            return group.GetOneModelId();
    const auto first = CSV_b_skin_template::GetFirstCharactor();
    // 0 means that the skin table has no row of Type 1 either.
    return first ? first->Id : 0;
}
