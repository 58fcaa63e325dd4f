#pragma once

#include "battle/ITick.h"
#include "battle/player/PlayerComponentRef.h"
#include "battle/player/PlayerPrepareInfo.h"
#include "battle/timers/TimerManager.h"
#include "core/Event.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <string>

class StateTrace;
class Team;

// A character of the battle, human or bot: its identity, team, balloons,
// score and crowns, its input and its timers.
//
// This is the least form that the battle's services and the battle manager
// need (identity, team, balloons, score, crowns, input, timers, death and
// revival); the characters build on it, and the full entity (movement, dash,
// collision, buffs, bot brain, presentation, records) replaces it.
class Player : public Engine::Behaviour, public ITick {
public:
    std::uint32_t id = 0;
    std::string nickname;
    std::uint32_t headIcon = 0;
    Team* team = nullptr;
    bool isDead = false;
    bool isLocalPlayer = false;
    bool isAIPlayer = false;
    PlayerPrepareInfo prepareInfo;
    PlayerComponentRef comRef;
    TimerManager timerManager;

    Event<Player*> OnPlayerDeath;
    Event<Player*> OnHpChange;
    Event<Player*> OnScoreChange;
    Event<Player*> OnCrownChange;

    // Joins (the roster makes it when missing) the team of a positive team
    // id, sets id, bot flag, local flag (a human with the logged-in role's
    // id), name and balloons, and makes its parts.
    void Initialize(const PlayerPrepareInfo& info);

    int hp() const { return hp_; }
    // Stores the value; at 0 or below stores 0, raises OnPlayerDeath and
    // dies; then raises OnHpChange.
    void SetHp(int value);
    int score() const { return score_; }
    // Ignored outside score rooms and when unchanged; stores the value
    // clamped at 0 and raises OnScoreChange.
    void SetScore(int value);
    int crownCount() const { return crownCount_; }
    // Nothing when unchanged; stores the value clamped at 0 and raises
    // OnCrownChange.
    void SetCrownCount(int value);
    // The score in score rooms, the crown count in crown rooms, 0 without a
    // room.
    int sortValue() const;

    // Dead: the timers are cleared without their callbacks.
    void Death();
    // A new life: alive, balloons from the prepare info, all four buttons
    // released.
    void RevivePlayer();

    // The marker above the leading team's players; the character's
    // presentation, which the full entity adds, draws it.
    void SetTeamNo1Mark(bool mark) { teamNo1Mark = mark; }
    bool teamNo1Mark = false;

    // While alive the timers run with the step's time.
    void Tick() override;

    void AddToTrace(StateTrace& trace) const;

protected:
    void OnDestroy() override;

private:
    int hp_ = 0;
    int score_ = 0;
    int crownCount_ = 0;
};
