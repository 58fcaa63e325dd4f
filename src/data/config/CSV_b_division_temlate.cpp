#include "data/config/CSV_b_division_temlate.h"

void CSV_b_division_temlate::ReadColumns(const CSVDataFile& file)
{
    ID = file.GetInt("ID");
    Division = file.GetInt("Division");
    Grade = file.GetInt("Grade");
    NeedStar = file.GetInt("NeedStar");
    GainStarBase = file.GetInt("GainStarBase");
    GainStarBaseCount = file.GetInt("GainStarBaseCount");
    GainStarExtra = file.GetInt("GainStarExtra");
    GainStarExtraCount = file.GetInt("GainStarExtraCount");
    LoseStarCondition = file.GetInt("LoseStarCondition");
    LoseStarConditionCount = file.GetInt("LoseStarConditionCount");
    Icon = file.GetString("Icon");
    Name = file.GetString("Name");
    IntervalLower = file.GetInt("IntervalLower");
    IntervalUpper = file.GetInt("IntervalUpper");
    AiId = file.GetInt("AiId");
    AiLowerStar = file.GetInt("AiLowerStar");
    AiUpperStar = file.GetInt("AiUpperStar");
    ReduceStar = file.GetInt("ReduceStar");
    GainCoin = file.GetInt("GainCoin");
    TeamGainStarBase = file.GetInt("TeamGainStarBase");
    TeamGainStarBaseCount = file.GetInt("TeamGainStarBaseCount");
    TeamLoseStarCondition = file.GetInt("TeamLoseStarCondition");
    TeamLoseStarConditionCount = file.GetInt("TeamLoseStarConditionCount");
    DivisionLevelUp = file.GetString("DivisionLevelUp");
    DivisionLevelDrop = file.GetString("DivisionLevelDrop");
}

int CSV_b_division_temlate::GetDivisionId(int totalStar)
{
    int id = 1;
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
    return row->NeedStar - GetLastTotalNeedStar(currentId);
}
