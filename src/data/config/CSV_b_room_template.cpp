/*
 * Fills one room row from the line the file stands on, one getter call per column. InitCSVTable
 * calls it on a new row and stores that row only after the reading has succeeded.
 */
#include "data/config/CSV_b_room_template.h"

void CSV_b_room_template::ReadColumns(const CSVDataFile& file)
{
    RoomID = file.GetInt("RoomID");
    RoomType = file.GetInt("RoomType");
    PlayerCount = file.GetInt("PlayerCount");
    RoomTime = file.GetInt("RoomTime");
    TimeCanEnter = file.GetInt("TimeCanEnter");
    RoomTask = file.GetInt("RoomTask");
    OpenLevel = file.GetInt("OpenLevel");
    MapsID = file.GetInt("MapsID");
    Showtype = file.GetInt("Showtype");
    InitAI = file.GetInt("InitAI");
    AIMax = file.GetInt("AIMax");
    AIModel = file.GetInt("AIModel");
    // The odd spelling is the column text itself, so changing it would ask for another column. A
    // text getter throws std::out_of_range on a row too short for it, which ends the load without
    // this row.
    RommDes = file.GetString("RommDes");
    Name = file.GetString("Name");
    TeamText = file.GetString("TeamText");
    Image = file.GetString("Image");
    TaskDescription = file.GetString("TaskDescription");
    BaseExp = file.GetInt("BaseExp");
    // The three bonuses may hold fractions; the counts below are whole numbers.
    KillExpBonus = file.GetFloat("KillExpBonus");
    AttackExpBonus = file.GetFloat("AttackExpBonus");
    StarExpBonus = file.GetFloat("StarExpBonus");
    KillMaxCount = file.GetInt("KillMaxCount");
    AttackMaxCount = file.GetInt("AttackMaxCount");
    StarMaxCount = file.GetInt("StarMaxCount");
}
