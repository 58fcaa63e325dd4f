/*
 * Sets a row of stars to lit, unlit or hidden, and reads the bar from its JSON record.
 */
#include "ui/GUI_FixedStarBar.h"

#include "ui/GUI_RecordReader.h"

namespace {
// Tests the whole hierarchy, so a hidden parent also makes SetStarNum and NonCountable do nothing;
// show the bar before setting its count.
bool RootShown(const Engine::Ref<Engine::GameObject>& root) { return root && root->ActiveInHierarchy(); }
} // namespace

void GUI_FixedStarBar::ShowStarBar()
{
    if (StarBarRoot)
        StarBarRoot->SetActive(true);
}

void GUI_FixedStarBar::HideStarBar()
{
    if (StarBarRoot)
        StarBarRoot->SetActive(false);
}

void GUI_FixedStarBar::SetStarNum(int starNum, int maxNum)
{
    if (!RootShown(StarBarRoot))
        return;
    if (starNum < 0 || starNum > maxNum) {
        NonCountable();
        return;
    }
    const int count = static_cast<int>(Stars.size());
    // i runs on through all three loops: 3 of 5 on a bar of six lights stars 0 to 2, unlights 3
    // and 4 and hides 5.
    int i = 0;
    for (; i < starNum && i < count; ++i)
        Stars[static_cast<std::size_t>(i)].PositiveSideUp();
    for (; i < maxNum && i < count; ++i)
        Stars[static_cast<std::size_t>(i)].NegativeSideUp();
    for (; i < count; ++i)
        Stars[static_cast<std::size_t>(i)].MuteCouple();
}

void GUI_FixedStarBar::NonCountable()
{
    if (!RootShown(StarBarRoot))
        return;
    for (GUI_MutexCouple& star : Stars)
        star.MuteCouple();
}

GUI_FixedStarBar Engine::FieldTraits<GUI_FixedStarBar>::Read(const nlohmann::json& j, LoadContext& ctx)
{
    GUI_FixedStarBar bar;
    GUI_RecordReader reader(j, ctx, "GUI_FixedStarBar", {"StarBarRoot", "Stars"});
    reader.Read("StarBarRoot", bar.StarBarRoot);
    reader.Read("Stars", bar.Stars);
    return bar;
}
