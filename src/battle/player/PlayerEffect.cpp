#include "battle/player/PlayerEffect.h"

void PlayerEffect::Initialize(Player* player) { PlayerComponentBase::Initialize(player); }

void PlayerEffect::Reset() {}

void PlayerEffect::Play(Ani ani) { m_isPlaying[static_cast<std::size_t>(ani)] = true; }

void PlayerEffect::Stop(Ani ani, bool isWeak)
{
    if (!isWeak)
        m_isPlaying[static_cast<std::size_t>(ani)] = false;
}

void PlayerEffect::StopAll() {}

void PlayerEffect::SetHide(bool value) { m_isHide = value; }

void PlayerEffect::PlayBoomEffect() {}

void PlayerEffect::PlayTakeScoreEffect(int) {}
