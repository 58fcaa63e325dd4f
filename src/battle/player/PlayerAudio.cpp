/*
 * Converts held buttons, ground contact and the dive into sound starts and stops. Tick compares
 * each condition with its mark (playRun, playFly, playDash), so a sound is requested once when the
 * condition begins and stopped once when it ends. loopList holds the names the view reported back
 * from PlaySound, which lets StopLoopSound end them without knowing the marks.
 */
#include "battle/player/PlayerAudio.h"

#include "battle/input/InputHandle.h"
#include "battle/player/IPlayerView.h"
#include "battle/player/Player.h"

#include <algorithm>

void PlayerAudio::PlaySound(const std::string& name)
{
    if (owner == nullptr || !owner->isLocalPlayer || Player::IsFastForwarding())
        return;
    IPlayerView* view = IPlayerView::Current();
    if (view != nullptr && view->PlaySound(*owner, name))
        loopList.push_back(name);
}

void PlayerAudio::StopSound(const std::string& name)
{
    // Fast-forward does not block a stop, so a sound started earlier can still end during it.
    if (owner == nullptr || !owner->isLocalPlayer)
        return;
    IPlayerView* view = IPlayerView::Current();
    if (view != nullptr && view->StopSound(*owner, name)) {
        auto it = std::find(loopList.begin(), loopList.end(), name);
        if (it != loopList.end())
            loopList.erase(it);
    }
}

void PlayerAudio::StopLoopSound()
{
    IPlayerView* view = IPlayerView::Current();
    if (view == nullptr || !view->AudioExists())
        return;
    while (!loopList.empty()) {
        // Copied before the erase, which would invalidate a reference to the front element.
        const std::string name = loopList.front();
        loopList.erase(loopList.begin());
        view->StopSound(*owner, name);
    }
}

void PlayerAudio::Tick()
{
    const InputData* input = owner->comRef.inputHandle ? &owner->comRef.inputHandle->curInput() : nullptr;
    const bool right = input != nullptr && input->GetByType(InputType::Right);
    const bool left = input != nullptr && input->GetByType(InputType::Left);
    const bool up = input != nullptr && input->GetByType(InputType::Up);
    // Switching from left to right without a gap keeps the run sound going; releasing both or
    // leaving the ground ends it.
    if (owner->isOnGround) {
        if (!playRun && (right || left)) {
            PlaySound("Run");
            playRun = true;
        }
        if (playRun && !right && !left) {
            StopSound("Run");
            playRun = false;
        }
    } else if (playRun) {
        StopSound("Run");
        playRun = false;
    }
    // Depends on the Up button alone, on the ground as well as in the air.
    if (up && !playFly) {
        PlaySound("Fly");
        playFly = true;
    } else if (!up && playFly) {
        StopSound("Fly");
        playFly = false;
    }
    const bool diving = owner->IsInDashState();
    if (diving && !playDash) {
        PlaySound("Dash");
        playDash = true;
    } else if (!diving && playDash) {
        StopSound("Dash");
        playDash = false;
    }
}
