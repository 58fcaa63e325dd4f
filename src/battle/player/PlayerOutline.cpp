/*
 * Picks a character's outline and name colour from its team or, without one, from whether it is
 * the local player, and passes them to the current view.
 */
#include "battle/player/PlayerOutline.h"

#include "battle/Team.h"
#include "battle/player/IPlayerView.h"
#include "battle/player/Player.h"
#include "engine/TextMesh.h"

void PlayerOutline::Initialize(Player* player)
{
    // Must come first, as AssignColor reads the owner.
    PlayerComponentBase::Initialize(player);
    AssignColor();
}

void PlayerOutline::AssignColor()
{
    if (owner->team != nullptr) {
        const Engine::Color color = owner->team->GetTeamColorRGBA();
        SetOutline(true, color);
        if (owner->nameTxt != nullptr)
            owner->nameTxt->SetColor(color);
        if (IPlayerView* view = IPlayerView::Current())
            view->SetNameColor(*owner, color);
    } else if (owner->isLocalPlayer) {
        // Red is passed along although the outline is off.
        SetOutline(false, Engine::Color::Red());
    } else {
        SetOutline(true, Engine::Color::Red());
    }
}

void PlayerOutline::SetOutline(bool outline, Engine::Color color)
{
    if (IPlayerView* view = IPlayerView::Current())
        view->SetOutline(*owner, outline, color);
}
