/*
 * Fills one quick-chat row from the file's current row, finding each value by column name.
 */
#include "data/config/CSV_c_battle_broadcast.h"

void CSV_c_battle_broadcast::ReadColumns(const CSVDataFile& file)
{
    ButtonId = file.GetInt("ButtonId");
    MsgType = file.GetInt("MsgType");
    TeamContsee = file.GetInt("TeamContsee");
    Content = file.GetString("Content");
    MsgIcon = file.GetString("MsgIcon");
}
