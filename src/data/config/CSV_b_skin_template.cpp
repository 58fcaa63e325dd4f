#include "data/config/CSV_b_skin_template.h"

void CSV_b_skin_template::ReadColumns(const CSVDataFile& file)
{
    Id = file.GetInt("Id");
    Type = file.GetInt("Type");
    Cost = file.GetInt("Cost");
    UnlockType = file.GetInt("UnlockType");
    UnlockValue = file.GetInt("UnlockValue");
    EffectType1 = file.GetInt("EffectType1");
    EffectValue1 = file.GetInt("EffectValue1");
    EffectType2 = file.GetInt("EffectType2");
    EffectValue2 = file.GetInt("EffectValue2");
    EffectType3 = file.GetInt("EffectType3");
    EffectValue3 = file.GetInt("EffectValue3");
    EffectType4 = file.GetInt("EffectType4");
    EffectValue4 = file.GetInt("EffectValue4");
    EffectType5 = file.GetInt("EffectType5");
    EffectValue5 = file.GetInt("EffectValue5");
    EffectType6 = file.GetInt("EffectType6");
    EffectValue6 = file.GetInt("EffectValue6");
    SkinParam = file.GetString("SkinParam");
    Name = file.GetString("Name");
    Icon = file.GetString("Icon");
    IntentIcon = file.GetString("IntentIcon");
    ShowIntentIcon = file.GetInt("ShowIntentIcon");
    EffectDescription = file.GetString("EffectDescription");
    DetailDescription = file.GetString("DetailDescription");
}

void CSV_b_skin_template::OnReadRow(CSVDataFile& csvFile)
{
    for (int i = 1; i <= 6; ++i) {
        int type = csvFile.GetInt("EffectType" + std::to_string(i));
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
