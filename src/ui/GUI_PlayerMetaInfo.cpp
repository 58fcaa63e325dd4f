/*
 * Fills a player's name, level and head icon independently, so an unset text is skipped without
 * holding up the rest; Read binds the three from a template record.
 */
#include "ui/GUI_PlayerMetaInfo.h"

#include "data/config/CSV_b_head_icon.h"
#include "ui/GUI_RecordReader.h"
#include "ui/GUI_Tools.h"

void GUI_PlayerMetaInfo::SetMetaInfo(const std::string& name, std::uint32_t level, std::uint32_t headIconId)
{
    if (Name)
        Name->SetText(name);
    if (Level)
        Level->SetText(std::to_string(level));
    // The id only picks the table row; the row's Icon names the sprite within HeadIconAtlas.
    if (auto row = CSV_b_head_icon::FindData(static_cast<int>(headIconId)))
        GUI_Tools::IconTool::SetIconByAtlasName(HeadIcon.Get(), HeadIconAtlas, row->Icon);
}

GUI_PlayerMetaInfo Engine::FieldTraits<GUI_PlayerMetaInfo>::Read(const nlohmann::json& j, LoadContext& ctx)
{
    GUI_PlayerMetaInfo info;
    GUI_RecordReader reader(j, ctx, "GUI_PlayerMetaInfo", {"Name", "Level", "HeadIcon"});
    reader.Read("Name", info.Name);
    reader.Read("Level", info.Level);
    reader.Read("HeadIcon", info.HeadIcon);
    return info;
}
