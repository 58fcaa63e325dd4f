#pragma once

#include "data/config/CSVTable.h"
#include "data/config/SkinEffect.h"

#include <string>
#include <vector>

// Table "Configs/Csv/B_csv/b_skin_template": skins of the shop and of the players.
class CSV_b_skin_template : public CSVTable<CSV_b_skin_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_skin_template";

#define CSV_b_skin_template_COLUMNS(COLUMN) \
    COLUMN(int, Id)                         \
    COLUMN(int, Type)                       \
    COLUMN(int, Cost)                       \
    COLUMN(int, UnlockType)                 \
    COLUMN(int, UnlockValue)                \
    COLUMN(int, EffectType1)                \
    COLUMN(int, EffectValue1)               \
    COLUMN(int, EffectType2)                \
    COLUMN(int, EffectValue2)               \
    COLUMN(int, EffectType3)                \
    COLUMN(int, EffectValue3)               \
    COLUMN(int, EffectType4)                \
    COLUMN(int, EffectValue4)               \
    COLUMN(int, EffectType5)                \
    COLUMN(int, EffectValue5)               \
    COLUMN(int, EffectType6)                \
    COLUMN(int, EffectValue6)               \
    COLUMN(std::string, SkinParam)          \
    COLUMN(std::string, Name)               \
    COLUMN(std::string, Icon)               \
    COLUMN(std::string, IntentIcon)         \
    COLUMN(int, ShowIntentIcon)             \
    COLUMN(std::string, EffectDescription)  \
    COLUMN(std::string, DetailDescription)

    QUORVEL_CSV_COLUMNS(CSV_b_skin_template_COLUMNS)
#undef CSV_b_skin_template_COLUMNS

    // The row's effects with a type above 0, in column order.
    std::vector<SkinEffect> skinEffectList;

    void OnReadRow(CSVDataFile& csvFile) override;
    int GetKey() const { return Id; }

    // The first row, in file order, of "Type" 1 (character), or none.
    static RowPtr GetFirstCharactor();
    // The first row of "Type" 2 (balloon), or none.
    static RowPtr GetFirstBalloon();

private:
    static RowPtr FirstOfType(int type);
};
