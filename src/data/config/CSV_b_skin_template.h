#pragma once

#include "data/config/CSVTable.h"
#include "data/config/SkinEffect.h"

#include <string>
#include <vector>

// Table "Configs/Csv/B_csv/b_skin_template": skins of the shop and of the players.
class CSV_b_skin_template : public CSVTable<CSV_b_skin_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_skin_template";

    int Id{0};
    int Type{0};
    int Cost{0};
    int UnlockType{0};
    int UnlockValue{0};
    int EffectType1{0};
    int EffectValue1{0};
    int EffectType2{0};
    int EffectValue2{0};
    int EffectType3{0};
    int EffectValue3{0};
    int EffectType4{0};
    int EffectValue4{0};
    int EffectType5{0};
    int EffectValue5{0};
    int EffectType6{0};
    int EffectValue6{0};
    std::string SkinParam;
    std::string Name;
    std::string Icon;
    std::string IntentIcon;
    int ShowIntentIcon{0};
    std::string EffectDescription;
    std::string DetailDescription;

    // The row's effects with a type above 0, in column order.
    std::vector<SkinEffect> skinEffectList;

    void ReadColumns(const CSVDataFile& file);
    void OnReadRow(CSVDataFile& csvFile) override;
    int GetKey() const { return Id; }

    // The first row, in file order, of "Type" 1 (character), or none.
    static RowPtr GetFirstCharactor();
    // The first row of "Type" 2 (balloon), or none.
    static RowPtr GetFirstBalloon();

private:
    static RowPtr FirstOfType(int type);
};
