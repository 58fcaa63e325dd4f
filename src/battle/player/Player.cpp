#include "battle/player/Player.h"

#include "battle/GameTimer.h"
#include "battle/RosterQuery.h"
#include "battle/StateTrace.h"
#include "battle/Team.h"
#include "data/DataCenter.h"
#include "gateproto/gateproto.pb.h"

#include <algorithm>

Player::Player() = default;

Player::~Player() = default;

void Player::Initialize(const PlayerPrepareInfo& info, PlayerPredefine* predefine)
{
    playerPredefine = predefine;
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
    _nickname = info.nickname;
    headIcon = info.head;
    _hp = info.hp;
    isDead = false;
    comRef.Initialize(this);
    dashState.Initialize(this);
}

void Player::SetNickname(const std::string& value) { _nickname = value; }

void Player::SetHp(int value)
{
    _hp = value;
    if (value <= 0) {
        _hp = 0;
        OnPlayerDeath.Invoke(this);
        Death();
    }
    OnHpChange.Invoke(this);
}

void Player::SetScore(int value)
{
    if (DataCenter::UIBlackBoard().IsNotScoreTask() || value == _score)
        return;
    _score = std::max(value, 0);
    OnScoreChange.Invoke(this);
}

void Player::SetCrownCount(int value)
{
    if (value == _crownCount)
        return;
    _crownCount = std::max(value, 0);
    OnCrownChange.Invoke(this);
}

int Player::sortValue() const
{
    const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    if (!room)
        return 0;
    if (room->RoomTask == 1)
        return _score;
    if (room->RoomTask == 2)
        return _crownCount;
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
    _hp = prepareInfo.hp;
    if (comRef.inputHandle)
        comRef.inputHandle->Clear();
}

void Player::SetBreakCount(int value)
{
    lifeBreakCount += value - _breakCount;
    _breakCount = value;
}

int Player::lifeShowValue() const { return 0; }

void Player::DoHurt(int, Player*) {}

int Player::GetDropCrownCount() const { return 0; }

void Player::DropCrown(int) {}

void Player::Hidden() {}

void Player::Reset() {}

void Player::RandomPosition() {}

bool Player::IsInSupplyState() const { return false; }

void Player::SetRootActive(bool) {}

void Player::SetReachPassedState() {}

void Player::SetNo1Mark(bool) {}

void Player::SetTeamNo1Mark(bool isNo1) { teamNo1Mark = isNo1; }

void Player::SetVisible(VisibleState) {}

void Player::SetUIAndCamera(bool) {}

void Player::SetSupplyProgress(float) {}

void Player::RefreshName(const std::string&) {}

void Player::setCrownNumtext(int) {}

std::unique_ptr<IMemento> Player::Record() { return nullptr; }

void Player::Restore(const IMemento&) {}

gateproto::GameResult Player::ConvertToProto(std::uint32_t) const { return {}; }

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
    trace.Field("hp", _hp);
    trace.Field("score", _score);
    trace.Field("crownCount", _crownCount);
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
