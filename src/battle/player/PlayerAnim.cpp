/*
 * Turns a player's held buttons, ground contact and horizontal speed into facing flags and
 * animation names. JudgeFlip works out the facing, and JudgeAnim then reads realRight and
 * intentionRight to choose states, so it counts on JudgeFlip having run first in the step. State
 * is kept in the members even when no view exists; the view is told of a flip or an animation only
 * when it differs from the last one.
 */
#include "battle/player/PlayerAnim.h"

#include "battle/StateTrace.h"
#include "battle/input/InputHandle.h"
#include "battle/player/IPlayerView.h"
#include "battle/player/Player.h"

#include <algorithm>

void PlayerAnim::Initialize(Player* player)
{
    // Stores owner first, because the view call below dereferences it.
    PlayerComponentBase::Initialize(player);
    if (IPlayerView* view = IPlayerView::Current())
        view->LoadSkinAnimations(*owner);
}

const InputData* PlayerAnim::inputData()
{
    // Looked up on first use, since the input handle is made after this part; until then the
    // result is null and callers treat every button as released. The address is kept, so
    // curInput() has to go on returning the same object.
    if (_inputData == nullptr && owner != nullptr && owner->comRef.inputHandle)
        _inputData = &owner->comRef.inputHandle->curInput();
    return _inputData;
}

void PlayerAnim::JudgeFlip()
{
    const InputData* input = inputData();
    const bool diving = owner->IsInDashState();
    if (input != nullptr && !diving) {
        if (input->GetByType(InputType::Right))
            intentionRight = true;
        else if (input->GetByType(InputType::Left))
            intentionRight = false;
    }
    const DFloat vx = owner->comRef.movement ? owner->comRef.movement->velocity().x : DFloat(0);
    realRight = vx != DFloat(0) ? vx > DFloat(0) : intentionRight;
    // In the air the body shows the intention while the balloon shows the motion: holding right
    // while drifting left at -2 gives a body facing right and a balloon facing left.
    const bool newBodyFlip = owner->isOnGround ? realRight : intentionRight;
    const bool newBalloonFlip = realRight;
    // flipWritten forces the first write, even when both flips equal their initial false.
    if (!flipWritten || newBodyFlip != bodyFlip || newBalloonFlip != balloonFlip) {
        bodyFlip = newBodyFlip;
        balloonFlip = newBalloonFlip;
        flipWritten = true;
        if (IPlayerView* view = IPlayerView::Current())
            view->SetFlip(*owner, bodyFlip, balloonFlip);
    }
}

void PlayerAnim::JudgeAnim()
{
    // Keeps the death animations started by OnDeath from being replaced.
    if (owner->isDead)
        return;
    const InputData* input = inputData();
    const bool right = input != nullptr && input->GetByType(InputType::Right);
    const bool left = input != nullptr && input->GetByType(InputType::Left);
    const bool up = input != nullptr && input->GetByType(InputType::Up);
    const DFloat vx = owner->comRef.movement ? owner->comRef.movement->velocity().x : DFloat(0);
    const bool moving = vx != DFloat(0);
    if (!owner->isOnGround) {
        BodyPlay(up ? "Player_SkyFly" : "Player_SkyIdle");
    } else {
        inSliding = false;
        const char* state = "Player_LandIdle";
        if (right || left) {
            // Right wins when both are held. Holding right with velocity -1 leaves realRight
            // false, so the reversal slide plays until the motion turns.
            if (right ? realRight : !realRight) {
                state = "Player_LandRun";
            } else {
                state = "Player_LandSlide_Reversal";
                inSliding = true;
            }
        } else if (moving) {
            state = intentionRight == realRight ? "Player_LandSlide" : "Player_LandSlide_Reversal";
            inSliding = true;
        }
        BodyPlay(state);
    }
    // Balloons 1, 2 and 3 give 0, 1 and 2, and 5 also gives 2. At 0 balloons the member holds -1,
    // so the array index is clamped to 0.
    balloonAnimIndex = std::min(owner->hp() - 1, 2);
    const auto index = static_cast<std::size_t>(std::max(balloonAnimIndex, 0));
    int side = 0;
    if (!owner->isOnGround && moving) {
        BalloonPlay(balloonFly[index]);
        // The side is opposite to the motion: -1 when moving right, 1 when moving left, and 0 at
        // rest or sliding.
        side = vx > DFloat(0) ? -1 : 1;
    } else if (owner->isOnGround && moving && !inSliding) {
        BalloonPlay(balloonRun[index]);
        side = vx > DFloat(0) ? -1 : 1;
    } else {
        BalloonPlay(balloonIdle[index]);
    }
    if (IPlayerView* view = IPlayerView::Current())
        view->SetBalloonSide(*owner, side);
}

void PlayerAnim::OnDeath()
{
    BodyPlay("Player_Player_Die");
    BalloonPlay("Balloon_Boom");
}

void PlayerAnim::SetAlpha(float a)
{
    if (IPlayerView* view = IPlayerView::Current())
        view->SetAlpha(*owner, a);
}

void PlayerAnim::BodyPlay(const std::string& name)
{
    if (name == bodyState)
        return;
    bodyState = name;
    if (IPlayerView* view = IPlayerView::Current())
        view->BodyPlay(*owner, name);
}

void PlayerAnim::BalloonPlay(const std::string& name)
{
    if (name == balloonState)
        return;
    balloonState = name;
    if (IPlayerView* view = IPlayerView::Current())
        view->BalloonPlay(*owner, name);
}

void PlayerAnim::AddToTrace(StateTrace& trace) const
{
    trace.Field("intentionRight", intentionRight);
    trace.Field("realRight", realRight);
}
