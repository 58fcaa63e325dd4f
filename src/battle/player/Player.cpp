#include "battle/player/Player.h"

#include "battle/GameTimer.h"
#include "battle/RosterQuery.h"
#include "battle/StateTrace.h"
#include "battle/Team.h"
#include "data/DataCenter.h"

#include <algorithm>

void Player::Initialize(const PlayerPrepareInfo& info)
{
    prepareInfo = info;
    if (info.teamId > 0) {
        if (Team* found = RosterQuery::TeamFor(info.teamId)) {
            team = found;
            found->Add(this);
        }
    }
    id = info.playerId;
    isAIPlayer = info.isAI;
    isLocalPlayer = !info.isAI && info.playerId == DataCenter::MetaData().RoleId;
    nickname = info.nickname;
    headIcon = info.head;
    hp_ = info.hp;
    isDead = false;
    comRef.Initialize(this);
}

void Player::SetHp(int value)
{
    hp_ = value;
    if (value <= 0) {
        hp_ = 0;
        OnPlayerDeath.Invoke(this);
        Death();
    }
    OnHpChange.Invoke(this);
}

void Player::SetScore(int value)
{
    if (DataCenter::UIBlackBoard().IsNotScoreTask() || value == score_)
        return;
    score_ = std::max(value, 0);
    OnScoreChange.Invoke(this);
}

void Player::SetCrownCount(int value)
{
    if (value == crownCount_)
        return;
    crownCount_ = std::max(value, 0);
    OnCrownChange.Invoke(this);
}

int Player::sortValue() const
{
    const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    if (!room)
        return 0;
    if (room->RoomTask == 1)
        return score_;
    if (room->RoomTask == 2)
        return crownCount_;
    return 0;
}

void Player::Death()
{
    isDead = true;
    timerManager.Clear();
}

void Player::RevivePlayer()
{
    isDead = false;
    hp_ = prepareInfo.hp;
    if (comRef.inputHandle)
        comRef.inputHandle->Clear();
}

void Player::Tick()
{
    if (isDead)
        return;
    timerManager.TimersTick(GameTimer::Instance().deltaTime);
}

void Player::AddToTrace(StateTrace& trace) const
{
    trace.Field("id", id);
    trace.Field("team", team != nullptr ? team->GetTeamId() : 0);
    trace.Field("isDead", isDead);
    trace.Field("isAIPlayer", isAIPlayer);
    trace.Field("hp", hp_);
    trace.Field("score", score_);
    trace.Field("crownCount", crownCount_);
    if (comRef.inputHandle) {
        StateTrace::Scope input(trace, "input");
        comRef.inputHandle->AddToTrace(trace);
    }
    StateTrace::Scope timers(trace, "timers");
    timerManager.AddToTrace(trace);
}

void Player::OnDestroy()
{
    if (team != nullptr) {
        team->Remove(this);
        team = nullptr;
    }
}
