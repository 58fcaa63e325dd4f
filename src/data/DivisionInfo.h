#pragma once

#include "data/config/CSV_b_division_temlate.h"

#include <cstdint>
#include <string>

// A player's division: the row of the division table and the counters the
// server reports with it.
class DivisionInfo {
public:
    std::int32_t csvId = 0; // the division row id
    std::int32_t division = 0;
    std::int32_t grade = 0;
    std::int32_t star = 0; // stars inside the grade
    std::int32_t nextRefreshTime = 0;
    std::int32_t doubleExpCount = 0;
    std::int32_t expSum = 0;
    std::int32_t expCount = 0;
    std::int32_t expCountSum = 0;
    std::int32_t level = 0;
    std::int32_t addExp = 0;
    std::int32_t addCoin = 0;
    CSV_b_division_temlate::RowPtr csv;

    // csv = the row of that id; with a row also csvId, division and grade
    // from it; without one only csv changes (to none).
    void ReadFromCsv(int divisionCsvId);
    std::string ToString() const;
};
