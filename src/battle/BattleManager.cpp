/*
 * Runs one battle from set-up to result. After Initialize has joined heart, driver, blackboard and
 * judge, each LockstepTick message steps the physics, applies the driver's bucket of player
 * operations, ticks bots and ticker, and lowers the remaining time, after which the judge may end
 * the battle. Beside this a reconnection, started by network events, logs in again and either
 * rejoins the running battle or sends the result once more. Snapshots save and restore the
 * counters and rank orders. The flag ended stops the stepping and decides which way a reconnection
 * goes.
 */
#include "battle/BattleManager.h"

#include "battle/BattleGround.h"
#include "battle/BattleHooks.h"
#include "battle/BattleManagerMemento.h"
#include "battle/BattleManagerQuery.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/IAISpawner.h"
#include "battle/LockstepHeart.h"
#include "battle/MultiEnterOperation.h"
#include "battle/SingleEnterOperation.h"
#include "battle/Team.h"
#include "battle/elements/ElemManager.h"
#include "battle/input/InputType.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/player/PlayerPrepareInfo.h"
#include "battle/snapshot/Caretaker.h"
#include "battle/snapshot/EntityManager.h"
#include "core/Messenger.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "data/config/CSV_c_audio_BGM.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextLocalization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "physics/Settings.h"
#include "physics/components/KRWorldComponent.h"

#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <stdexcept>

using Network::NetworkHooks;
using Network::NetworkManager;

namespace {

constexpr std::uint32_t kCmdResultReq = gateproto::CMD_SEND_GAME_RESULT_REQ; // 532
constexpr std::uint32_t kCmdResultRsp = gateproto::CMD_SEND_GAME_RESULT_RSP; // 533
constexpr const char* kResurrectionUI = "ResurrectionUI";

void LoadScene(SceneId scene) { DataCenterHooks::LoadScene(static_cast<int>(scene)); }

} // namespace

// Holds the tokens of what OnEnable registered, so that OnDisable removes just those. That the
// object exists is also the sign that the manager is registered.
struct BattleManager::Subscriptions {
    std::uint64_t endGame = 0;
    std::uint64_t readyIn = 0;
    std::uint64_t enterBattleError = 0;
    std::uint64_t networkError = 0;
    std::uint64_t sendProtocolError = 0;
    std::uint64_t protocolResultError = 0;
    NetworkManager::HandlerToken resultRsp = 0;
    // The world the collision token belongs to; null when there was none at OnEnable, and then
    // there is nothing to remove.
    KestrowPhysics::Dynamics::World* world = nullptr;
    std::uint64_t collisionFinished = 0;
};

// Both are defined here, where Subscriptions is a complete type, because a unique_ptr needs the
// full type to delete it.
BattleManager::BattleManager() = default;
BattleManager::~BattleManager() = default;

bool BattleManager::ReconnectingFor(ReconnectReason reason) const
{
    return reason == ReconnectReason::DisconnectMid ? reasonDisconnect : reasonResult;
}

void BattleManager::Awake()
{
    SingletonMB<BattleManager>::Awake();
    // These queries capture no pointer to this manager and check Valid() before using the
    // instance, so without a battle both answer false.
    BattleManagerQuery::exists = [] { return Valid(); };
    BattleManagerQuery::ended = [] { return Valid() && Instance()->battleEnd(); };
}

void BattleManager::Start() { Initialize(); }

void BattleManager::OnEnable()
{
    // A second call without OnDisable in between would register the handlers twice, and each event
    // would be handled twice.
    if (subscriptions)
        return;
    subscriptions = std::make_unique<Subscriptions>();
    Subscriptions& s = *subscriptions;
    // The handlers hold a bare this, so they must be removed before the manager goes; a handler
    // added here needs its counterpart in OnDisable.
    s.endGame = DataCenter::OnEndGame.Add([this] { OnEndGameResponse(); }, this);
    s.readyIn = DataCenter::OnReadyIn.Add([this] { OnReadyIn(); }, this);
    s.enterBattleError = DataCenter::OnEnterBattleError.Add([this] { OnEnterBattleError(); }, this);
    s.networkError = NetworkManager::OnNetworkError.Add([this](Network::ProtocolDataType t) { OnNetworkError(t); });
    s.sendProtocolError = NetworkManager::OnSendProtocolError.Add(
        [this](const std::vector<std::uint32_t>& commands) { OnSendProtocolError(commands); });
    s.protocolResultError = NetworkManager::OnProtocolResultError.Add(
        [this](std::uint32_t command, std::uint16_t result) { OnProtocolResultError(command, result); });
    s.resultRsp = NetworkManager::RegisterHandler(kCmdResultRsp,
                                                  [this](std::uint16_t result, const Network::MessagePtr&,
                                                         const Network::MessagePtr&) { OnSendGameResultRsp(result); });
    // The world is looked for only now. If it appears later, OnMementoTryReocrd is not called and
    // no snapshot is written until the manager is enabled again.
    if (KRWorldComponent* world = KRWorldComponent::Instance(); world != nullptr && world->World() != nullptr) {
        s.world = world->World();
        s.collisionFinished = s.world->OnCollisionFinished.Add([this] { OnMementoTryReocrd(); });
    }
    Messenger::AddListener(MessengerType::LockstepTick, this, &BattleManager::OnLockstepTick);
}

void BattleManager::OnDisable()
{
    if (!subscriptions)
        return;
    Subscriptions& s = *subscriptions;
    DataCenter::OnEndGame.Remove(s.endGame);
    DataCenter::OnReadyIn.Remove(s.readyIn);
    DataCenter::OnEnterBattleError.Remove(s.enterBattleError);
    NetworkManager::OnNetworkError.Remove(s.networkError);
    NetworkManager::OnSendProtocolError.Remove(s.sendProtocolError);
    NetworkManager::OnProtocolResultError.Remove(s.protocolResultError);
    NetworkManager::UnregisterHandler(kCmdResultRsp, s.resultRsp);
    // The world goes with its component; a world still there is this one's.
    if (s.world != nullptr && KRWorldComponent::Instance() != nullptr &&
        KRWorldComponent::Instance()->World() == s.world)
        s.world->OnCollisionFinished.Remove(s.collisionFinished);
    Messenger::RemoveListener(MessengerType::LockstepTick, this, &BattleManager::OnLockstepTick);
    subscriptions.reset();
}

void BattleManager::OnDestroy()
{
    // The login's callback holds a bare this, so a login still under way is cancelled before the
    // object goes.
    login.Cancel();
    if (BattleHooks::FindWindowWithName(kResurrectionUI))
        BattleHooks::HideWindowWithName(kResurrectionUI);
    DataCenter::BattleReconnection().ReconnectInBattle = false;
    // Covers a scene left in mid-battle; after BattleEnd or AbandonRestore the driver is gone
    // already and this does nothing.
    ReleaseDriver();
    // A scene left while fast-forwarding must not keep the next scene's
    // bodies from being drawn where they are.
    KestrowPhysics::Settings::Silent = false;
    if (BattleHooks::AudioExists())
        BattleHooks::StopMusic();
    BattleManagerQuery::Reset();
    SingletonMB<BattleManager>::OnDestroy();
}

void BattleManager::Initialize()
{
    if (lockstepHeart)
        return; // set up already (a test may run it before the start hook)
    // 1. The heart, with the store's driver; it runs from here on.
    driver = DataCenter::lockstepDriver;
    // Set-up goes on without a driver, so code that uses it later has to check for null, as
    // ProcessPlayerOperation and ReleaseDriver do.
    if (!driver)
        Engine::Debug::LogError("BattleManager: no frame driver (no ready notice arrived); the battle cannot step");
    LockstepHeart* heart = gameObject()->AddComponent<LockstepHeart>();
    lockstepHeart = heart;
    heart->Initialize(driver);
    // 2. Remaining time and steps from the selected room.
    blackboard = BattleBlackboard{};
    blackboard.Initialize();
    // 3. The room's entry operation.
    const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    // Only a selected room of type 2 gets the multi-player entry; other types, and no selected
    // room, get the single one.
    if (room && room->RoomType == 2)
        enterOperation = std::make_unique<MultiEnterOperation>();
    else
        enterOperation = std::make_unique<SingleEnterOperation>();
    // 4. The judge, taken once.
    battleJudge = DataCenter::battleJudge;
    if (!battleJudge)
        Engine::Debug::LogError("BattleManager: the data store holds no judge; the battle will not end on time");
    // 5, 6. The battle clock; not ended.
    GameTimer::Instance().Initialize();
    ended = false;
    // 7. Rendered bodies stand still until the fast-forward is over.
    KestrowPhysics::Settings::Silent = true;
    // 8. The bot spawner.
    if (IAISpawner* spawner = IAISpawner::Current())
        spawner->Initialize(AISpawnType::Auto);
    else
        Engine::Debug::LogWarning("BattleManager: no bot spawner in this scene; the room gets no bots");
    // 9. The snapshot caretaker and the entity registry.
    BattleHooks::AddCaretaker(*gameObject());
    if (gameObject()->GetComponent<EntityManager>() == nullptr)
        gameObject()->AddComponent<EntityManager>();
    // 10. The character template.
    if (PlayerManager* roster = PlayerManager::Instance())
        roster->LoadPlayerPrefab();
    else
        Engine::Debug::LogError("BattleManager: no roster (PlayerManager) in this scene");
    // 11. The battle music; a music table without rows leaves the battle silent.
    try {
        // An exception here is caught so that a problem with the music does not keep steps 12 and
        // 13, the camera and the snapshot, from running.
        BattleHooks::PlayMusic(CSV_c_audio_BGM::GetOneBGMSoundName(), 0.0f);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("BattleManager: no battle music: ") + error.what());
    }
    // 12. No camera while fast-forwarding.
    if (BattleGround* ground = BattleGround::Instance())
        ground->SetCameraEnabled(false);
    // 13. The ready notice's snapshot, if any, overwrites the above.
    BattleHooks::CaretakerInitialize();
}

void BattleManager::OnLockstepTick()
{
    if (ended)
        return;
    // The flag is cleared before the restore, so the restore is tried once. It runs ahead of the
    // physics, so that the step works on the restored state.
    if (restoreAtFirstStep) {
        restoreAtFirstStep = false;
        if (Caretaker* caretaker = Caretaker::Instance())
            caretaker->Initialize();
        // A failed restore can end the battle through AbandonRestore, which releases the driver;
        // the rest of the step must then not run.
        if (ended)
            return;
    }
    // An exception skips the calls after it in this block: one from the physics leaves out this
    // step's operations, bots and ticker. BattleTick stands outside, so the remaining time still
    // falls by one step.
    try {
        GameTimer& timer = GameTimer::Instance();
        // The restore step finishes the snapshot's step, whose time the
        // restored accumulator holds already.
        if (KRWorldComponent* world = KRWorldComponent::Instance())
            world->UpdatePhysics(timer.restoreWorld ? DFloat::Zero : timer.deltaTime);
        // The flag holds for a single physics update; from the next step on the world gets
        // deltaTime again.
        if (timer.restoreWorld)
            timer.SetRestoreWorldState(false);
        ProcessPlayerOperation();
        if (IAISpawner* spawner = IAISpawner::Current())
            spawner->Tick();
        if (GameTicker* ticker = GameTicker::Instance())
            ticker->Tick();
    } catch (...) {
        // Ends the rest of this step's guarded part, on every client alike.
    }
    BattleTick();
}

void BattleManager::ProcessPlayerOperation()
{
    if (!driver)
        return;
    // While the driver is still catching up, the loading display follows how far it has come.
    if (driver->IsInPassed() && DataCenter::gameFastprocess)
        DataCenter::gameFastprocess->SetProgress(driver->GetReachProgress());
    // Here the fast-forward is over, and what Initialize set for it is undone: bodies are drawn
    // where they are and the camera is back on. Progress is set to a full 1.0 before listeners
    // hear of it.
    if (driver->IsReachPassed()) {
        KestrowPhysics::Settings::Silent = false;
        if (BattleGround* ground = BattleGround::Instance())
            ground->SetCameraEnabled(true);
        if (PlayerManager* roster = PlayerManager::Instance())
            roster->SetReachPassedState();
        if (DataCenter::gameFastprocess)
            DataCenter::gameFastprocess->SetProgress(1.0f);
        Messenger::Broadcast<>(MessengerType::BattleReachPassed);
    }
    // From here on the method works on the bucket it holds and leaves driver alone, since an
    // operation that changes a score can end the battle and release the driver in the middle of
    // the queue.
    BucketMessage::Ptr bucket = driver->CurrentBucket();
    if (!bucket)
        return;
    // Entries come before operations, so that an operation of a player who enters in the same
    // bucket can find that player in the roster.
    if (enterOperation)
        enterOperation->Operation(bucket->enterQueue);
    while (!bucket->dataQueue.empty()) {
        // The message leaves the queue before it is carried out. Message and bucket are both given
        // back through Despawn and must not be used after that.
        OperationMessage::Ptr om = std::move(bucket->dataQueue.front());
        bucket->dataQueue.pop_front();
        DoOperation(*om);
        OperationMessage::Despawn(std::move(om));
    }
    BucketMessage::Despawn(std::move(bucket));
}

void BattleManager::DoOperation(const OperationMessage& om)
{
    PlayerManager* roster = PlayerManager::Instance();
    Player* player = roster != nullptr ? roster->GetPlayer(om.playerId) : nullptr;
    // An operation of a player who is not in the roster is dropped without a log line.
    if (player == nullptr)
        return;
    const auto code = om.operation;
    // The order of the cases matters: revive first, then the quick-chat codes strictly between
    // BD_Start and BD_End, then everything else as input. The two bounds themselves count as
    // input, and a chat code without a battle screen is dropped rather than passed on as input.
    if (code == static_cast<std::uint32_t>(InputType::Revive)) {
        player->RevivePlayer();
    } else if (code > static_cast<std::uint32_t>(InputType::BD_Start) &&
               code < static_cast<std::uint32_t>(InputType::BD_End)) {
        if (BattleHooks::BattleUIExists())
            BattleHooks::BattleUIHandleMessage(*player, code);
    } else if (player->comRef.inputHandle) {
        player->comRef.inputHandle->CommandInput(static_cast<int>(code));
    }
}

void BattleManager::BattleTick()
{
    // The time falls before the judge is asked, so the step that uses it up can also end the
    // battle. With 0.01 s left and a step of 0.02 s the time is held at 0, listeners are told 0,
    // and the judge sees 0 in the same step.
    blackboard.UpdateRemainTime(GameTimer::Instance().deltaTime);
    Messenger::Broadcast<float>(MessengerType::BattleRemainTimeChange, static_cast<float>(blackboard.remainTime));
    if (battleJudge && battleJudge->IsBattleEnd(blackboard))
        BattleEnd();
}

void BattleManager::OnPlayerScoreChange(Player* player)
{
    if (player == nullptr)
        return;
    // The new best score is stored before the judge is asked. The judge is asked on each change of
    // a score, even one that is no new best.
    if (blackboard.UpdateHighestScore(player->score()))
        Messenger::Broadcast<Player*>(MessengerType::BattleHighestScoreChange, player);
    if (battleJudge && battleJudge->IsBattleEnd(blackboard))
        BattleEnd();
}

void BattleManager::BattleEnd()
{
    // BattleTick and OnPlayerScoreChange can both get here, even within one step; the flag lets
    // the result go out from the first only.
    if (ended)
        return;
    if (LockstepHeart* heart = lockstepHeart.Get())
        heart->Stop();
    // The flag is set after this broadcast, so a listener that asks during its handler still finds
    // the battle not ended.
    Messenger::Broadcast<>(MessengerType::BattleEnd);
    ended = true;
    SendGameResult();
    BattleHooks::StopMusic();
    BattleHooks::StopLoopSound();
    ReleaseDriver();
    DataCenter::BattleReconnection().ReconnectInBattle = false;
}

void BattleManager::SendGameResult()
{
    auto request = std::make_shared<gateproto::SendGameResultReq>();
    request->set_session_id(DataCenter::sessionId);
    // Without a roster the request still goes out, with an empty list of results.
    if (PlayerManager* roster = PlayerManager::Instance())
        for (gateproto::GameResult& result : roster->ConvertToProto())
            *request->add_results() = std::move(result);
    // Counts reports that are neither answered nor lost. While it is above 0, the loss of another
    // report starts no reconnection.
    ++resultsOnTheirWay;
    NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), true);
}

void BattleManager::OnSendGameResultRsp(std::uint16_t)
{
    // Once one report is answered, the later loss of a repeated one no longer matters. The count
    // is held at 0 or above.
    resultAnswered = true;
    resultsOnTheirWay = std::max(resultsOnTheirWay - 1, 0);
}

Player* BattleManager::SpawnPlayer(const PlayerPrepareInfo& info)
{
    PlayerManager* roster = PlayerManager::Instance();
    Player* player = PlayerManager::CreateCharacter(info);
    // The handler is added before the player joins the roster, so a score change made while
    // joining is heard too.
    player->OnScoreChange.Add([this](Player* p) { OnPlayerScoreChange(p); }, this);
    if (roster != nullptr)
        roster->AddPlayer(player);
    return player;
}

std::unique_ptr<IMemento> BattleManager::Record()
{
    auto memento = std::make_unique<BattleManagerMemento>();
    memento->remainTime = blackboard.remainTime;
    memento->remainFrame = blackboard.remainFrame;
    memento->highestScore = blackboard.highestScore;
    // Written inside the snapshot's last world step: the accumulator holds
    // that battle step's time already, and the restore step adds none.
    if (KRWorldComponent* world = KRWorldComponent::Instance())
        memento->physicsAccumulator = world->Accumulator();
    // Players and teams are saved by id, since pointers would mean nothing to the battle that
    // restores them. Without a roster both orders stay unset, which is different from an empty
    // list.
    if (PlayerManager* roster = PlayerManager::Instance()) {
        std::vector<std::uint64_t> players;
        for (const Player* player : roster->GetSortList())
            players.push_back(static_cast<std::uint64_t>(player->id));
        std::vector<std::int32_t> teams;
        for (const Team* team : roster->GetSortTeamList())
            teams.push_back(team->GetTeamId());
        memento->rankOrder = std::move(players);
        memento->teamRankOrder = std::move(teams);
    }
    return memento;
}

void BattleManager::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const BattleManagerMemento*>(&memento);
    // The type is checked before anything is written, so a wrong memento leaves the blackboard as
    // it was.
    if (record == nullptr)
        throw std::invalid_argument("BattleManager: not a BattleManagerMemento");
    blackboard.remainTime = record->remainTime;
    blackboard.remainFrame = record->remainFrame;
    blackboard.highestScore = record->highestScore;
    KRWorldComponent* world = KRWorldComponent::Instance();
    if (record->physicsAccumulator && world != nullptr)
        world->SetAccumulator(*record->physicsAccumulator);
    // The orders name players and teams by id, and these may not be back yet; OnEntitiesRestored
    // applies them once they are.
    pendingRankOrder = record->rankOrder;
    pendingTeamRankOrder = record->teamRankOrder;
}

void BattleManager::OnEntitiesRestored()
{
    PlayerManager* roster = PlayerManager::Instance();
    // One order is enough to go ahead; the other is then passed as an empty list.
    if (roster != nullptr && (pendingRankOrder || pendingTeamRankOrder))
        roster->RestoreRankOrder(pendingRankOrder.value_or(std::vector<std::uint64_t>{}),
                                 pendingTeamRankOrder.value_or(std::vector<std::int32_t>{}));
    // Cleared so that a later call does not apply an old order again.
    pendingRankOrder.reset();
    pendingTeamRankOrder.reset();
    if (roster != nullptr)
        for (Player* player : roster->GetAllPlayers())
            player->ApplyRestoredMarks();
    if (ElemManager* elements = ElemManager::Instance())
        elements->OnEntitiesRestored();
}

void BattleManager::OnNetworkError(Network::ProtocolDataType)
{
    // Steps stop while the connection is gone; OnReadyIn sets the heart running again after the
    // rejoin.
    if (LockstepHeart* heart = lockstepHeart.Get())
        heart->Stop();
    StartReconnection(ReconnectReason::DisconnectMid);
}

void BattleManager::OnSendProtocolError(const std::vector<std::uint32_t>& commands)
{
    const auto lost = static_cast<int>(std::count(commands.begin(), commands.end(), kCmdResultReq));
    if (lost == 0)
        return;
    // With two reports on their way and one lost, 2 - 1 = 1 remains and may still be answered, so
    // the check below returns. Only the loss of the last unanswered report leads to a new login.
    resultsOnTheirWay = std::max(resultsOnTheirWay - lost, 0);
    // Answered already, or another report still on its way: nothing to do.
    if (resultAnswered || resultsOnTheirWay > 0)
        return;
    StartReconnection(ReconnectReason::SendResultError);
}

void BattleManager::StartReconnection(ReconnectReason reason)
{
    // The reason is noted before the state is checked, so one that comes up during a login is
    // still on record for ReconnectingFor.
    reconnectReason = reason;
    (reason == ReconnectReason::DisconnectMid ? reasonDisconnect : reasonResult) = true;
    // A login under way, or the question after a failed one, serves this
    // reason too; a loss while the rejoin is awaited needs a new login.
    if (reconnectState == ReconnectState::LoggingIn || reconnectState == ReconnectState::Asking)
        return;
    NetworkHooks::WaitingAdd();
    Reconnect();
}

void BattleManager::Reconnect()
{
    // Only a running battle is rejoined; its ready notice feeds the driver.
    if (!ended)
        DataCenter::BattleReconnection().ReconnectInBattle = true;
    // Set before the login starts, so that a login that finishes at once has its own state change
    // kept and not overwritten.
    reconnectState = ReconnectState::LoggingIn;
    login.Start([this](bool success) { OnLoginFinished(success); });
}

void BattleManager::OnLoginFinished(bool success)
{
    NetworkHooks::WaitingForceRemove();
    if (!success) {
        reconnectState = ReconnectState::Asking;
        // The message box can outlast this manager, for instance when the scene changes, so its
        // buttons hold a Ref and check it instead of a bare this.
        Engine::Ref<BattleManager> self(this);
        BattleHooks::ShowMessage(
            TextLocalization::GetLocalizationText("ReconnectFail"), MessageBoxType::ConfirmAndCancell,
            [self] {
                if (BattleManager* manager = self.Get())
                    manager->OnConfirm();
            },
            [self] {
                if (BattleManager* manager = self.Get())
                    manager->OnCancel();
            });
        return;
    }
    if (ended) {
        // Nothing to rejoin: the result once more, unless it was answered.
        reconnectState = ReconnectState::None;
        reasonDisconnect = reasonResult = false;
        if (!resultAnswered)
            SendGameResult();
        return;
    }
    reconnectState = ReconnectState::Rejoining;
    // Only the disconnect reason stays set from here, until OnReadyIn clears it when the rejoin is
    // answered.
    reasonResult = false;
    const int framesNum = DefaultConfig::GetInt("FramesNum");
    const int received = driver ? driver->ReceivedFrame() : 0;
    auto request = std::make_shared<gateproto::PlayerMatchReq>();
    request->set_room_id(static_cast<std::uint32_t>(DataCenter::UIBlackBoard().SelectedRoomId()));
    request->set_session_id(DataCenter::sessionId);
    // Tells the server how far this client has received. Whole division drops a started group: 23
    // frames at 5 per group give 4. With no frames, no driver or no positive FramesNum it is 0.
    request->set_frame_id(framesNum > 0 && received > 0 ? static_cast<std::uint32_t>(received / framesNum) : 0u);
    NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), false);
    PlayerManager* roster = PlayerManager::Instance();
    Player* local = roster != nullptr ? roster->localPlayer : nullptr;
    // A local player who is dead needs the revive window after the rejoin; the check keeps one
    // that is already shown from being opened again.
    if (local != nullptr && local->isDead && !BattleHooks::FindWindowWithName(kResurrectionUI))
        BattleHooks::ShowWindowWithName(kResurrectionUI);
}

void BattleManager::OnConfirm()
{
    NetworkHooks::WaitingAdd();
    Reconnect();
}

// The state stays at Asking, so a further loss before the scene has gone starts no new login.
void BattleManager::OnCancel() { LoadScene(SceneId::Start); }

void BattleManager::OnReadyIn()
{
    DataCenter::BattleReconnection().ReconnectInBattle = false;
    // A notice that comes after the end must not set the heart running again.
    if (ended)
        return;
    if (LockstepHeart* heart = lockstepHeart.Get())
        heart->Run();
    NetworkHooks::WaitingForceRemove();
    reconnectState = ReconnectState::None;
    reasonDisconnect = reasonResult = false;
}

void BattleManager::OnProtocolResultError(std::uint32_t command, std::uint16_t)
{
    // A refused result cannot be sent better by logging in again, so the battle is left; errors of
    // other commands are ignored here.
    if (command == kCmdResultRsp)
        LoadScene(SceneId::Start);
}

void BattleManager::OnMementoTryReocrd()
{
    const int at = Caretaker::sendStateAtStep;
    // A step of 0 or less means that no snapshot is wanted. This runs after each world step, so
    // the cheap test comes first.
    if (at <= 0 || GameTimer::Instance().frameCount != at)
        return;
    KRWorldComponent* world = KRWorldComponent::Instance();
    // One battle step can take several world steps, and this is called in each; only the last one
    // holds the state that the snapshot is meant to keep.
    if (world == nullptr || !world->InLastStepOfUpdate())
        return;
    if (Caretaker* caretaker = Caretaker::Instance())
        caretaker->ThreadWriteAndSend();
}

void BattleManager::AbandonRestore()
{
    // Set first, so that OnLockstepTick returns as soon as the caretaker is done. Unlike
    // BattleEnd, this sends no result and no BattleEnd message, since the battle was never
    // properly under way.
    ended = true;
    if (LockstepHeart* heart = lockstepHeart.Get())
        heart->Stop();
    ReleaseDriver();
    DataCenter::BattleReconnection().ReconnectInBattle = false;
    GameTimer::Instance().SetRestoreWorldState(false);
    BattleHooks::ShowMessage(
        TextLocalization::GetLocalizationText("EnterBattleFail"), MessageBoxType::Confirm,
        [] { LoadScene(SceneId::Main); }, nullptr);
}

void BattleManager::OnEnterBattleError()
{
    BattleHooks::ShowMessage(
        TextLocalization::GetLocalizationText("EnterBattleFail"), MessageBoxType::Confirm,
        [] { LoadScene(SceneId::Start); }, nullptr);
}

void BattleManager::OnEndGameResponse() { LoadScene(SceneId::Main); }

void BattleManager::ReleaseDriver()
{
    if (!driver)
        return;
    driver->Shutdown();
    // The store's driver is dropped only if it is still this one; a newer driver placed there in
    // the meantime has to stay.
    if (DataCenter::lockstepDriver == driver)
        DataCenter::lockstepDriver.reset();
    driver.reset();
}
