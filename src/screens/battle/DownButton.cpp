/*
 * Copies the local player's dash energy rate into the button's fill image each frame, leaving it
 * untouched while either is missing.
 */
#include "screens/battle/DownButton.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"

void DownButton::Update()
{
    PlayerManager* roster = PlayerManager::Instance();
    Engine::Image* fill = progress.Get();
    if (roster == nullptr || roster->localPlayer == nullptr || fill == nullptr)
        return;
    fill->SetFillAmount(roster->localPlayer->GetDashEnergyRate());
}
