#pragma once

#include "battle/BattleBlackboard.h"
#include "battle/EnterOperation.h"
#include "battle/IJudge.h"
#include "battle/snapshot/IRecordable.h"
#include "core/SingletonMB.h"
#include "data/IDriver.h"
#include "engine/Ref.h"
#include "login/LoginRestart.h"
#include "network/ProtocolDataType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class LockstepHeart;
class OperationMessage;
class Player;
class PlayerPrepareInfo;

// The controller of a battle map scene. At its start it sets the battle up
// (13 steps, see Initialize); on every LockstepTick it runs one simulation
// step in a fixed order; it counts the room's steps down, ends the battle,
// reports the result and keeps the battle alive across a lost connection by
// logging in again and rejoining the room.
//
// Rules of this build beyond the step order:
// - The battle ends once: a second end, and any step after the end, do
//   nothing (no second result report).
// - One reconnection at a time: a lost connection and an undelivered result
//   report arriving together, or during the login of a reconnection, start
//   one login, which remembers every reason.
// - After the end a reconnection rejoins nothing and only reports the result
//   again when no answer to it has arrived; a ready notice never restarts
//   the heart once the battle has ended.
// - At the end and when its object goes, the manager shuts the frame driver
//   down and lets go of it and clears ReconnectInBattle.
class BattleManager : public SingletonMB<BattleManager>, public IRecordable {
public:
    enum class ReconnectReason { DisconnectMid = 0, SendResultError = 1 };

    BattleManager();
    ~BattleManager() override;

    BattleBlackboard blackboard;
    std::shared_ptr<IJudge> battleJudge;
    Engine::Ref<LockstepHeart> lockstepHeart;
    std::unique_ptr<EnterOperation> enterOperation;
    // Why the last reconnection was asked for.
    ReconnectReason reconnectReason = ReconnectReason::DisconnectMid;

    bool battleEnd() const { return ended; }
    // The ready notice's snapshot could not be restored: the battle ends
    // before its first step, with a message that leads back to the lobby.
    void AbandonRestore();
    // The ready notice's snapshot is read at the start of the first step,
    // once every object of the scene has started (parts that start after
    // the manager set their state and their place in the tick list then).
    void RestoreAtFirstStep() { restoreAtFirstStep = true; }
    // Every entity of a snapshot is back: the recorded rankings apply.
    void OnEntitiesRestored();
    // A reconnection is under way (from its start to the ready notice of the
    // rejoin, or to the result's second report after the end).
    bool Reconnecting() const { return reconnectState != ReconnectState::None; }
    // The reasons the reconnection under way remembers.
    bool ReconnectingFor(ReconnectReason reason) const;

    // The set-up, from the start hook; once.
    void Initialize();
    // One simulation step (the LockstepTick listener).
    void OnLockstepTick();
    void ProcessPlayerOperation();
    void DoOperation(const OperationMessage& om);
    void BattleTick();
    void BattleEnd();
    void SendGameResult();
    void Reconnect();

    // Makes a character from the template, initialises it with the info,
    // follows its score and adds it to the roster.
    Player* SpawnPlayer(const PlayerPrepareInfo& info);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    // Network and store events (public for the tests that drive them).
    void OnNetworkError(Network::ProtocolDataType type);
    void OnSendProtocolError(const std::vector<std::uint32_t>& commands);
    void OnProtocolResultError(std::uint32_t command, std::uint16_t result);
    void OnLoginFinished(bool success);
    void OnReadyIn();
    void OnEnterBattleError();
    void OnEndGameResponse();
    void OnPlayerScoreChange(Player* player);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartReconnection(ReconnectReason reason);
    void OnSendGameResultRsp(std::uint16_t result);
    // The result report was answered (or ended without delivery when
    // resultsOnTheirWay reaches 0 unanswered).
    bool ResultAnswered() const { return resultAnswered; }
    void ReleaseDriver();
    void OnConfirm();
    void OnCancel();
    // After the contacts of each world step: the snapshot that this client
    // is set to send (Caretaker::sendStateAtStep) is written inside the last
    // world step of its battle step.
    void OnMementoTryReocrd();

    bool ended = false;
    bool restoreAtFirstStep = false;
    std::optional<std::vector<std::uint64_t>> pendingRankOrder;
    std::optional<std::vector<std::int32_t>> pendingTeamRankOrder;
    std::shared_ptr<IDriver> driver;

    // No reconnection; logging in; the login failed and the player is asked;
    // the rejoin request is out and its ready notice awaited.
    enum class ReconnectState { None, LoggingIn, Asking, Rejoining };
    ReconnectState reconnectState = ReconnectState::None;
    bool reasonDisconnect = false;
    bool reasonResult = false;
    LoginRestart login;

    // Result reports sent and neither answered nor reported undelivered.
    int resultsOnTheirWay = 0;
    bool resultAnswered = false;

    struct Subscriptions;
    std::unique_ptr<Subscriptions> subscriptions;
};
