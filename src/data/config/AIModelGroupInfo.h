#pragma once

#include <vector>

// A weighted group of bot character models (the rows of one "AIModelId").
struct AIModelGroupInfo {
    int groupId = 0;
    std::vector<int> weightList;
    int totalWeight = 0;
    std::vector<int> modelIdList;

    void Add(int weight, int modelId);
    // One battle random draw r over the total weight (none for a total of 0
    // or 1); the first model whose weight exceeds what is left of r, else the
    // first model, else the first character skin's id (0 without one).
    int GetOneModelId() const;
};
