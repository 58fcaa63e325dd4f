/*
 * Keeps the chosen room's id, table row and type in step, and answers whether its task is anything
 * but score, counting no row as yes.
 */
#include "data/GUIDataBlackBoard.h"

void GUIDataBlackBoard::SetSelectedRoomId(std::int32_t value)
{
    if (value == _SelectedRoomId)
        return;
    _SelectedRoomId = value;
    _SelectedRoomCSV = CSV_b_room_template::FindData(value);
    _SelectedRoomType =
        _SelectedRoomCSV ? static_cast<PbCommon::ERoomType>(_SelectedRoomCSV->RoomType) : PbCommon::E_Room_Single;
}

bool GUIDataBlackBoard::IsNotScoreTask() const
{
    return !_SelectedRoomCSV || _SelectedRoomCSV->RoomTask != PbCommon::E_Task_Score;
}
