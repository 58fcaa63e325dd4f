/*
 * Forwards an input code to the local player's input handle, looking the player up when the cached
 * reference is empty; with no player or handle the code is dropped, not queued.
 */
#include "battle/input/GuideInputSend.h"

#include "battle/RosterQuery.h"
#include "battle/input/InputHandle.h"
#include "battle/player/Player.h"

void GuideInputSend::InputSend(int code)
{
    if (!_localPlayer)
        _localPlayer = RosterQuery::LocalPlayer();
    Player* player = _localPlayer.Get();
    if (player == nullptr || !player->comRef.inputHandle)
        return;
    player->comRef.inputHandle->CommandInput(code);
}
