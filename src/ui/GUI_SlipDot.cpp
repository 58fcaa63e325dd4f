/*
 * Sets the dots in one pass from the first: unlit before the page, then the lit one, unlit up to
 * the page count, muted after that. With 5 dots, dotPos 2 and totalCount 4, dots 0, 1 and 3 are
 * unlit, 2 is lit and 4 is hidden.
 */
#include "ui/GUI_SlipDot.h"

#include "ui/GUI_RecordReader.h"

void GUI_SlipDot::SlipDot(int dotPos, int totalCount)
{
    const int m = static_cast<int>(DotList.size());
    auto dot = [this](int k) -> GUI_MutexCouple& { return DotList[static_cast<std::size_t>(k)]; };
    int i = 0;
    if (dotPos >= 1 && totalCount >= 1) {
        for (; i < dotPos && i < totalCount && i < m; ++i)
            dot(i).NegativeSideUp();
    }
    if (dotPos >= 0 && dotPos < m && i < m)
        dot(i).PositiveSideUp();
    int j = i + 1;
    for (; j > dotPos && j < totalCount && j < m; ++j)
        dot(j).NegativeSideUp();
    for (; j < m; ++j)
        dot(j).MuteCouple();
}

GUI_SlipDot Engine::FieldTraits<GUI_SlipDot>::Read(const nlohmann::json& j, LoadContext& ctx)
{
    GUI_SlipDot dots;
    GUI_RecordReader reader(j, ctx, "GUI_SlipDot", {"DotList"});
    reader.Read("DotList", dots.DotList);
    return dots;
}
