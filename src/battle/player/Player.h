#pragma once

#include "battle/ITick.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/movement/Dash.h"
#include "battle/player/ExteriorEffectManager.h"
#include "battle/player/PlayerComponentRef.h"
#include "battle/player/PlayerPrepareInfo.h"
#include "battle/snapshot/IRecordable.h"
#include "battle/timers/TimerManager.h"
#include "core/Event.h"
#include "data/DivisionInfo.h"
#include "engine/Behaviour.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class PlayerPredefine;
class Shelter;
class StateTrace;
class Team;
namespace Engine {
class GameObject;
class TextMesh;
} // namespace Engine
namespace gateproto {
class GameResult;
}

// A character of the battle, human or bot: its balloons, score, crowns,
// kills and the counters of its current life; its parts; its life cycle of
// entry, tick, hurt, death with the crown drop, vanishing and revival.
class Player : public Engine::Behaviour, public ITick, public IRecordable {
public:
    enum class VisibleState { Normal = 0, Translucence = 1, Hide = 2 };

    Player();
    ~Player() override;

    // Added to the template's shape ids (below 256) of the character with
    // this role id; above every scene's and crown's fixture ids.
    static int FixtureIdOffset(std::uint32_t playerId) { return 65536 + static_cast<int>(playerId % (1u << 22)) * 256; }

    PlayerPredefine* playerPredefine = nullptr;
    Team* team = nullptr;
    std::uint32_t id = 0;
    Event<Player*> OnHpChange;
    Event<Player*> OnPlayerDeath;
    Event<Player*> OnScoreChange;
    Event<Player*> OnCrownChange;
    Event<Player*> OnNicknameChange;
    std::int32_t coin = 0;
    std::int32_t lifeScore = 0;
    std::int32_t lifeCrown = 0;
    std::int32_t lifeBreakCount = 0;
    DFloat lifeAliveTime;
    std::int32_t supplyScoreCount = 0;
    Event<Player*> OnBreakChange;
    Event<> OnHurtByEnvironment;
    DivisionInfo divisionData;
    PlayerComponentRef comRef;
    bool isOnGround = false;
    Engine::GameObject* body = nullptr;
    Engine::GameObject* ballooon = nullptr;
    Engine::TextMesh* nameTxt = nullptr;
    bool isDead = false;
    Shelter* curShelter = nullptr;
    PlayerPrepareInfo prepareInfo;
    DFloat deathStartTime;
    bool beHidden = false;
    Player* killer = nullptr;
    bool isLocalPlayer = false;
    bool isAIPlayer = false;
    AIType aiType = AIType::None;
    std::uint32_t headIcon = 0;
    TimerManager timerManager;
    BridgeData bridgeData{this};
    BuffManager buffManager{&bridgeData};
    ExteriorEffectManager exteriorEffectManager;
    Dash dashState;

    // Sets the player up from its entry description and the template's
    // references. Called once, right after the object is made.
    void Initialize(const PlayerPrepareInfo& info, PlayerPredefine* predefine);

    const std::string& nickname() const { return _nickname; }
    // Keeps at most the game's name length.
    void SetNickname(const std::string& value);
    int hp() const { return _hp; }
    // At 0 or below: 0, OnPlayerDeath, Death(); then OnHpChange.
    void SetHp(int value);
    int score() const { return _score; }
    // Only in score rooms and when changed; never below 0.
    void SetScore(int value);
    int crownCount() const { return _crownCount; }
    // Only when changed; never below 0.
    void SetCrownCount(int value);
    int killCount() const { return _killCount; }
    void SetKillCount(int value) { _killCount = value; }
    int breakCount() const { return _breakCount; }
    // Counts into the current life too; no event.
    void SetBreakCount(int value);
    // The score in score rooms, the crown count otherwise, 0 without a room.
    int sortValue() const;
    int lifeShowValue() const;

    // The step of the player: a bot's brain first; a dead player vanishes a
    // second after its death; a living one runs dash, timers, movement and
    // facing. A player that leaves the room inside its own tick (a bot
    // leaving) ends the tick there.
    void Tick() override;
    // value balloons, from injurer (none for hazards).
    void DoHurt(int value, Player* injurer);
    int GetDropCrownCount() const;
    void DropCrown(int dropCount);
    void Death();
    void Hidden();
    void Reset();
    void RevivePlayer();
    void RandomPosition();

    // Set by the roster when the player leaves the room: its tick ends at
    // once and it is not ticked again; its object goes at the end of the
    // frame.
    bool leftRoom = false;
    // The battle driver is stepping through frames already played.
    static bool IsFastForwarding();

    bool IsInSupplyState() const;
    bool IsInDashState() const { return dashState.InUsing(); }
    float GetDashEnergyRate() const { return dashState.GetEnergyRate(); }

    // Presentation: each goes to the character's view, none in headless runs.
    void SetRootActive(bool state);
    void SetReachPassedState();
    void SetNo1Mark(bool isNo1);
    void SetTeamNo1Mark(bool isNo1);
    // The marks shown over the character (the leader's, the leading team's).
    bool no1Mark = false;
    bool teamNo1Mark = false;
    // A restored player's marks, applied once every player is back.
    void ApplyRestoredMarks();
    std::optional<bool> restoredNo1Mark;
    std::optional<bool> restoredTeamNo1Mark;
    void SetVisible(VisibleState state);
    void SetUIAndCamera(bool state);
    void SetSupplyProgress(float pgs);
    void RefreshName(const std::string& newName);
    void setCrownNumtext(int value);
    // The digits shown over the character for a crown count (-1: none), on
    // renderers 0, 1 and 2. Only the ones and the tens are shown, as the
    // character's rule has it: 105 shows "5".
    static std::array<int, 3> CrownDigits(int value);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
    gateproto::GameResult ConvertToProto(std::uint32_t rank) const;

    void AddToTrace(StateTrace& trace) const;

protected:
    void OnDestroy() override;

private:
    // Left the room or is being destroyed: nothing more runs in this tick.
    bool Gone() const;
    // The leader's mark, and the local player's marker when not leading.
    void ShowNo1Marks(bool isNo1);
    // The nickname, the object's name and the name text.
    void ShowName(const std::string& name);

    std::string _nickname;
    int _hp = 0;
    int _score = 0;
    int _crownCount = 0;
    int _killCount = 0;
    int _breakCount = 0;
};
