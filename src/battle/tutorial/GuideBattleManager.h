#pragma once

#include "battle/tutorial/GuiderControl.h"
#include "core/SingletonMB.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <memory>

class IDriver;
class LockstepHeart;
class Player;
class PlayerPrepareInfo;

// The controller of the tutorial scene, in place of the battle manager:
// no server, room, bots or frames from outside. The tutorial's driver
// hands the heart an empty frame every step, the local buttons act on the
// character at once, and the script (GuiderControl) runs one step at a
// time until its last step completes; then the heart stops and "NoviceUI"
// opens.
class GuideBattleManager : public SingletonMB<GuideBattleManager> {
public:
    GuideBattleManager();
    ~GuideBattleManager() override;

    Engine::Ref<LockstepHeart> lockstepHeart;
    GuiderControl guiderControl;

    // The set-up, from the first-frame hook; once.
    void Initialize();
    // One simulation step (the LockstepTick listener).
    void OnLockstepTick();
    void BattleTick();
    // The tutorial has no frame operations.
    void ProcessPlayerOperation() {}
    void OnSpawnSelf(Engine::Vector3 pos);
    void OnSpawnEnemy(Engine::Vector3 pos, std::uint32_t id);
    // Makes a character from the roster's template, initialises it with the
    // info, follows its score and adds it to the roster.
    Player* SpawnPlayer(const PlayerPrepareInfo& info);
    void OnPlayerScoreChange(Player*) {}
    // The end window's confirm: the music stops and the lobby loads.
    void OnCompleteConfirm();

    // The script's last step has completed (the heart is stopped).
    bool Completed() const { return completed; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Fills an entry for the local player's look and makes the character.
    void Spawn(Engine::Vector3 pos, std::uint32_t id, bool self);

    std::shared_ptr<IDriver> driver;
    bool subscribed = false;
    bool completed = false;
};
