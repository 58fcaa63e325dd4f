#pragma once

#include "core/Event.h"
#include "network/MessagePtr.h"

#include <cstdint>

// The rejoin flags of a battle and the unfinished-battle check.
class PlayerBattleReconnection {
public:
    // A rejoin after a lost connection is under way: set by the battle before
    // it logs in again, cleared when the ready notice has resumed the battle
    // or the battle scene ends.
    bool ReconnectInBattle = false;
    // Kept by the main window while it offers to return to an unfinished battle.
    std::int32_t NotFinishBattle_RoomId = 0;
    bool NotFinishBattle_Reconnecting = false;

    // The id of the room that holds an unfinished battle (0, or an id
    // without a room row, when there is none).
    Event<std::uint32_t> OnCheckNotFinishBattleResult;

    // Answer handler of the unfinished-battle check (576). The answer's one
    // field is named room_type but carries the room's id.
    void OnCheckRoomRsp(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
};
