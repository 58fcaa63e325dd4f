/*
 * Takes a division's rank from its table row and formats the record as one line of text. Stars and
 * the other counters are not touched by the table lookup; callers set them.
 */
#include "data/DivisionInfo.h"

void DivisionInfo::ReadFromCsv(int divisionCsvId)
{
    csv = CSV_b_division_temlate::FindData(divisionCsvId);
    if (!csv)
        return;
    csvId = divisionCsvId;
    division = csv->Division;
    grade = csv->Grade;
}

// Leaves out expSum and expCountSum.
std::string DivisionInfo::ToString() const
{
    return "csvId " + std::to_string(csvId) + " division " + std::to_string(division) + " grade " +
           std::to_string(grade) + " star " + std::to_string(star) + " nextRefreshTime " +
           std::to_string(nextRefreshTime) + " doubleExpCount " + std::to_string(doubleExpCount) + " expCount " +
           std::to_string(expCount) + " level " + std::to_string(level) + " addExp " + std::to_string(addExp) +
           " addCoin " + std::to_string(addCoin);
}
