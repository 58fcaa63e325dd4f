/*
 * Packs a skin row's six numbered effect pairs into one list and finds the first skin of a given
 * type.
 */
#include "data/config/CSV_b_skin_template.h"

void CSV_b_skin_template::OnReadRow(CSVDataFile& csvFile)
{
    for (int i = 1; i <= 6; ++i) {
        int type = csvFile.GetInt("EffectType" + std::to_string(i));
        // Types 4, 0 and 9 in the first three columns give two entries, so a list position is not
        // the column number. The value column is read only for a type that is kept.
        if (type > 0)
            skinEffectList.push_back(SkinEffect{type, csvFile.GetInt("EffectValue" + std::to_string(i))});
    }
}

CSV_b_skin_template::RowPtr CSV_b_skin_template::FirstOfType(int type)
{
    for (const auto& row : AllData()) {
        if (row->Type == type)
            return row;
    }
    return nullptr;
}

CSV_b_skin_template::RowPtr CSV_b_skin_template::GetFirstCharactor() { return FirstOfType(1); }

CSV_b_skin_template::RowPtr CSV_b_skin_template::GetFirstBalloon() { return FirstOfType(2); }
