#include "battle/player/PlayerAnim.h"

void PlayerAnim::Initialize(Player* player) { PlayerComponentBase::Initialize(player); }

void PlayerAnim::JudgeFlip() {}

void PlayerAnim::JudgeAnim() {}

void PlayerAnim::OnDeath() {}

void PlayerAnim::SetAlpha(float) {}

void PlayerAnim::BodyPlay(const std::string&) {}

void PlayerAnim::BalloonPlay(const std::string&) {}

void PlayerAnim::AddToTrace(StateTrace&) const {}
