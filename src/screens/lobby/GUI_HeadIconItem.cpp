/*
 * Links a head-icon id to its picture; the id is kept even when no row supplies one.
 */
#include "screens/lobby/GUI_HeadIconItem.h"

#include "data/config/CSV_b_head_icon.h"
#include "ui/GUI_Tools.h"

void GUI_HeadIconItem::SetIconId(int value)
{
    _IconId = value;
    if (auto row = CSV_b_head_icon::FindData(value))
        GUI_Tools::IconTool::SetIconByAtlasName(HeadIcon.Get(), HeadIconAtlas, row->Icon);
}
