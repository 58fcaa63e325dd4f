/*
 * Picks a bot's model by a weighted random draw over two parallel lists, which Add extends
 * together with the running weight sum.
 */
#include "data/config/AIModelGroupInfo.h"

#include "data/config/CSV_b_skin_template.h"
#include "random/BattleRandom.h"

void AIModelGroupInfo::Add(int weight, int modelId)
{
    weightList.push_back(weight);
    modelIdList.push_back(modelId);
    totalWeight += weight;
}

int AIModelGroupInfo::GetOneModelId() const
{
    int r = BattleRandom::Instance().Range(0, totalWeight);
    int result = 0;
    if (const auto first = CSV_b_skin_template::GetFirstCharactor())
        result = first->Id;
    if (!modelIdList.empty())
        result = modelIdList.front();
    for (std::size_t i = 0; i < weightList.size() && i < modelIdList.size(); ++i) {
        // Weights 30 and 70 with a draw of 45: 45 < 30 fails, 15 is left, and 15 < 70 picks the
        // second model.
        if (r < weightList[i]) {
            result = modelIdList[i];
            break;
        }
        r -= weightList[i];
    }
    return result;
}
