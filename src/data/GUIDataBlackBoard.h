#pragma once

#include "data/AIRealInfo.h"
#include "data/DivisionChangeInfo.h"
#include "data/config/CSV_b_room_template.h"

#include "PbCommon/PbCommon.pb.h"

#include <cstdint>
#include <string>

// How a battle is played.
enum class LevelMode : int {
    Normal = 0,
    Guide = 1, // the tutorial
    Replay = 100,
};

// The lobby-to-battle blackboard of the data store: the chosen room, the
// battle's mode and map, the last division change and the bot profiles.
class GUIDataBlackBoard {
public:
    std::int32_t SelectedRoomId() const { return _SelectedRoomId; }
    // A different id stores it and looks its room row up: the row (or none)
    // and its type (solo when there is no row). The same id changes nothing.
    void SetSelectedRoomId(std::int32_t value);

    const CSV_b_room_template::RowPtr& SelectedRoomCSV() const { return _SelectedRoomCSV; }
    void SetSelectedRoomCSV(CSV_b_room_template::RowPtr row) { _SelectedRoomCSV = std::move(row); }
    PbCommon::ERoomType SelectedRoomType() const { return _SelectedRoomType; }
    void SetSelectedRoomType(PbCommon::ERoomType type) { _SelectedRoomType = type; }

    // True without a room row or when the room's task is not score (1).
    bool IsNotScoreTask() const;

    std::string MapName;
    LevelMode BattleMode = LevelMode::Normal;
    DivisionChangeInfo divisionChangeInfo;
    AIRealInfo aiRealData;
    bool NotFinishChecked = false;

private:
    std::int32_t _SelectedRoomId = 0;
    CSV_b_room_template::RowPtr _SelectedRoomCSV;
    PbCommon::ERoomType _SelectedRoomType = static_cast<PbCommon::ERoomType>(0);
};
