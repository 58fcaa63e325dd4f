/*
 * Switches a star between lit and unlit and plays its won and lost effects through DivisionTweens.
 * SetHight gives the resting state, with both effects hidden, and tolerates children that were not
 * found.
 */
#include "screens/battle/LeveStar.h"

#include "screens/battle/DivisionTweens.h"
#include "ui/GUI_Tools.h"

namespace DivisionChanges {

LeveStar::LeveStar(Engine::GameObject* star)
    : gameObject(star),
      normal(GUI_Tools::CommonTool::FindObject("Normal", star)),
      highLightEffect(GUI_Tools::CommonTool::FindObject("HighLight_Effect", star)),
      disappearEffect(GUI_Tools::CommonTool::FindObject("Disappear_Effect", star))
{
    SetHight(false);
}

void LeveStar::SetHight(bool lit)
{
    if (Engine::GameObject* effect = highLightEffect.Get())
        effect->SetActive(false);
    if (Engine::GameObject* effect = disappearEffect.Get())
        effect->SetActive(false);
    if (Engine::GameObject* lights = normal.Get())
        lights->SetActive(lit);
}

void LeveStar::SetVisible(bool visible)
{
    if (Engine::GameObject* star = gameObject.Get())
        star->SetActive(visible);
}

// Does not switch normal on itself; SetHight(true) does that.
void LeveStar::PlayLightEffect(Callback callback)
{
    DivisionTweens::Play(highLightEffect.Get(), std::move(callback), true, false);
}

void LeveStar::PlayDisappearEffect(Callback callback)
{
    // Has to come before Play: SetHight also deactivates disappearEffect and would hide the effect
    // just started.
    SetHight(false);
    DivisionTweens::Play(disappearEffect.Get(), std::move(callback), true, false);
}

} // namespace DivisionChanges
