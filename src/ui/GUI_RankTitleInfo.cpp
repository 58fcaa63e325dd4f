/*
 * Shows a division's title and the stars earned in it. Both entry points look the division up by
 * id, show its base info, then hand ShowStar the division's own star count and the stars held
 * within it; they differ in whether the caller passes the latter or a running total. An unknown id
 * hides TitleRoot and touches nothing else.
 */
#include "ui/GUI_RankTitleInfo.h"

#include "data/config/CSV_b_division_temlate.h"
#include "ui/GUI_RecordReader.h"
#include "ui/GUI_Tools.h"

#include <string>

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown)
{
    if (go)
        go->SetActive(shown);
}

// The stars of the division itself: its total less the total of the one before.
int StarsOf(const CSV_b_division_temlate& row)
{
    // NeedStar is a running total: with 12 here and 9 for the division before, this one has 3
    // stars.
    return row.NeedStar - CSV_b_division_temlate::GetLastTotalNeedStar(row.ID);
}
} // namespace

void GUI_RankTitleInfo::ShowTitleInfoByDisplayStar(std::uint32_t diId, std::uint32_t displayStar)
{
    auto row = CSV_b_division_temlate::FindData(static_cast<int>(diId));
    if (!row) {
        SetShown(TitleRoot, false);
        return;
    }
    ShowTitleBaseInfo(*row);
    ShowStar(StarsOf(*row), static_cast<int>(displayStar));
}

void GUI_RankTitleInfo::ShowTitleInfoByAccumulateStar(std::uint32_t diId, std::uint32_t currentStar)
{
    auto row = CSV_b_division_temlate::FindData(static_cast<int>(diId));
    if (!row) {
        SetShown(TitleRoot, false);
        return;
    }
    ShowTitleBaseInfo(*row);
    // Widened to 64 bits so the result can go below zero instead of wrapping as unsigned: with 9
    // stars needed before, 11 in all gives 2, and 8 gives -1, for which ShowStar hides both
    // displays.
    const std::int64_t within =
        static_cast<std::int64_t>(currentStar) - CSV_b_division_temlate::GetLastTotalNeedStar(row->ID);
    ShowStar(StarsOf(*row), static_cast<int>(within));
}

void GUI_RankTitleInfo::ShowTitleBaseInfo(const CSV_b_division_temlate& row)
{
    SetShown(TitleRoot, true);
    GUI_Tools::IconTool::SetIconByAtlasName(TitleIcon.Get(), RankIconAtlas, row.Icon);
    if (TitleName)
        TitleName->SetText(row.Name);
}

void GUI_RankTitleInfo::ShowStar(int curLevelNeedStar, int displayStar)
{
    if (displayStar < 0) {
        TitleStarBar.HideStarBar();
        SetShown(DigitalStarRoot, false);
        return;
    }
    // A bar of 5 stars can show a division of 3; a division of 8, or one without a positive count,
    // gets the number instead.
    if (curLevelNeedStar <= 0 || static_cast<int>(TitleStarBar.Stars.size()) < curLevelNeedStar) {
        TitleStarBar.HideStarBar();
        SetShown(DigitalStarRoot, true);
        if (StarNum)
            StarNum->SetText(std::to_string(displayStar));
        return;
    }
    TitleStarBar.ShowStarBar();
    TitleStarBar.SetStarNum(displayStar, curLevelNeedStar);
    SetShown(DigitalStarRoot, false);
}

GUI_RankTitleInfo Engine::FieldTraits<GUI_RankTitleInfo>::Read(const nlohmann::json& j, LoadContext& ctx)
{
    GUI_RankTitleInfo info;
    GUI_RecordReader reader(j, ctx, "GUI_RankTitleInfo",
                            {"TitleRoot", "TitleIcon", "TitleName", "TitleStarBar", "DigitalStarRoot", "StarNum"});
    reader.Read("TitleRoot", info.TitleRoot);
    reader.Read("TitleIcon", info.TitleIcon);
    reader.Read("TitleName", info.TitleName);
    reader.Read("TitleStarBar", info.TitleStarBar);
    reader.Read("DigitalStarRoot", info.DigitalStarRoot);
    reader.Read("StarNum", info.StarNum);
    return info;
}
