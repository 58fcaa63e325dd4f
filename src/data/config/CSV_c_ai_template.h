#pragma once

#include "data/config/AIActionTime.h"
#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/C_csv/c_ai_template": bot timing lines; rows sharing an Id form one group.
class CSV_c_ai_template : public CSVTable<CSV_c_ai_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/C_csv/c_ai_template";

#define CSV_c_ai_template_COLUMNS(COLUMN) \
    COLUMN(int, Id)                       \
    COLUMN(int, Weight)                   \
    COLUMN(float, ActionMinTime)          \
    COLUMN(float, ActionMaxTime)          \
    COLUMN(int, PlayerRate)

    QUORVEL_CSV_COLUMNS(CSV_c_ai_template_COLUMNS)
#undef CSV_c_ai_template_COLUMNS

    int GetKey() const { return Id; }

    // The groups by "Id", in table order; built once, on the first pick.
    static inline std::vector<AIGroupInfo> groupList;
    static inline bool weightReady = false;
    // The first group of that id, or none.
    static const AIGroupInfo* GetGroup(int id);
    // A timing line of the group (one battle random draw when the group
    // has rows); the default timing without a draw for an unknown group.
    static AIActionTime GetOneActionTime(int id);
};
