/*
 * Answers star questions from the division table. NeedStar is a running total, so the rows must
 * stand in rising order for the first match to be the right one.
 */
#include "data/config/CSV_b_division_temlate.h"

int CSV_b_division_temlate::GetDivisionId(int totalStar)
{
    int id = 1;
    // With IDs 1, 2, 3 ending at 3, 6 and 10 stars, a total of 3 gives ID 2 because 3 > 3 fails,
    // and 12 leaves the last ID, 3.
    for (const auto& row : AllData()) {
        id = row->ID;
        if (row->NeedStar > totalStar)
            return id;
    }
    return id;
}

int CSV_b_division_temlate::NeedStarOf(int id)
{
    auto row = FindData(id);
    return row ? row->NeedStar : 0;
}

int CSV_b_division_temlate::GetLastTotalNeedStar(int currentId)
{
    if (currentId < 2)
        return 0;
    return NeedStarOf(currentId - 1);
}

int CSV_b_division_temlate::GetCurrentNeedStar(int currentId)
{
    if (currentId <= 0)
        return 0;
    auto row = FindData(currentId);
    if (!row)
        return 0;
    // Two running totals give a span: with ends of 6 and 10 for rows 2 and 3, row 3 spans 10 - 6 =
    // 4.
    return row->NeedStar - GetLastTotalNeedStar(currentId);
}
