/*
 * Keeps a playing mark for each effect apart from what the view is showing, so effects can be
 * hidden and brought back. Play and Stop change the marks and pass through PlayStep and StopStep;
 * SetHide uses the marks to decide what to stop or replay.
 */
#include "battle/player/PlayerEffect.h"

#include "battle/player/IPlayerView.h"
#include "battle/player/Player.h"
#include "data/DataCenter.h"

void PlayerEffect::Initialize(Player* player)
{
    PlayerComponentBase::Initialize(player);
    m_isPlaying.fill(false);
}

void PlayerEffect::Reset()
{
    // The marks are cleared first, so SetHide(false) finds nothing to replay and only the halo
    // starts.
    StopAll();
    SetHide(false);
    Play(Ani::Holo);
}

void PlayerEffect::PlayStep(Ani ani)
{
    if (Player::IsFastForwarding())
        return;
    if (IPlayerView* view = IPlayerView::Current())
        view->PlayEffect(*owner, static_cast<int>(ani));
}

void PlayerEffect::StopStep(Ani ani)
{
    if (IPlayerView* view = IPlayerView::Current())
        view->StopEffect(*owner, static_cast<int>(ani));
}

void PlayerEffect::Play(Ani ani)
{
    PlayStep(ani);
    // Marked even when fast-forward suppressed the play, so a later SetHide(false) can still start
    // it.
    m_isPlaying[static_cast<std::size_t>(ani)] = true;
}

void PlayerEffect::Stop(Ani ani, bool isWeak)
{
    StopStep(ani);
    if (!isWeak)
        m_isPlaying[static_cast<std::size_t>(ani)] = false;
}

void PlayerEffect::StopAll()
{
    for (int ani = 0; ani < AniCount; ++ani)
        Stop(static_cast<Ani>(ani), false);
}

void PlayerEffect::SetHide(bool value)
{
    m_isHide = value;
    // Every effect but the burst that is marked as playing: a weak stop
    // while hidden, played again when shown.
    for (int ani = static_cast<int>(Ani::Invincible); ani < AniCount; ++ani) {
        if (!m_isPlaying[static_cast<std::size_t>(ani)])
            continue;
        if (value)
            Stop(static_cast<Ani>(ani), true);
        else
            Play(static_cast<Ani>(ani));
    }
}

// Bypasses Play, so the burst gets no mark here.
void PlayerEffect::PlayBoomEffect() { PlayStep(Ani::Boom); }

void PlayerEffect::PlayTakeScoreEffect(int score)
{
    // A zero score shows nothing, while a negative one is passed on.
    if (DataCenter::UIBlackBoard().IsNotScoreTask() || score == 0 || Player::IsFastForwarding())
        return;
    if (IPlayerView* view = IPlayerView::Current())
        view->PlayTakeScore(*owner, score);
}
