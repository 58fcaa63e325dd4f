#pragma once

#include "data/config/AIModelGroupInfo.h"
#include "data/config/CSVTable.h"

#include <string>
#include <vector>

// Table "Configs/Csv/C_csv/c_ai_model": bot skin groups: group id, character skin and weight.
class CSV_c_ai_model : public CSVTable<CSV_c_ai_model, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_ai_model";

#define CSV_c_ai_model_COLUMNS(COLUMN) \
    COLUMN(int, AIModelId)             \
    COLUMN(int, ModelId)               \
    COLUMN(int, Rate)

    QUORVEL_CSV_COLUMNS(CSV_c_ai_model_COLUMNS)
#undef CSV_c_ai_model_COLUMNS

    int GetKey() const { return AIModelId; }

    // The groups, built once from the rows in order on the first look-up.
    static inline std::vector<AIModelGroupInfo> groupList;
    static inline bool weightReady = false;
    // A weighted model of the group (one battle random draw), or the first
    // character skin's id when the table has no such group. No bot asks for
    // it: local bots wear the first character and balloon skins.
    static int GetOneModleId(int groupId);
};
