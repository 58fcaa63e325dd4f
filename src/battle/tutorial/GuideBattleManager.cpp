/*
 * Runs the tutorial battle from set-up to the end window. Initialize builds the driver, heart,
 * clock and entity registry and reads the script; after that each LockstepTick message advances
 * the physics and the tick list, then the script. Spawning behaviours of the script come back here
 * as messages, and their handlers build a character from the local player's data and add it to the
 * roster. Once the script has finished, the completed flag turns later ticks into no-ops.
 */
#include "battle/tutorial/GuideBattleManager.h"

#include "battle/BattleHooks.h"
#include "battle/DriverGuide.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/LockstepHeart.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/player/PlayerPrepareInfo.h"
#include "battle/snapshot/EntityManager.h"
#include "core/Messenger.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "data/EnterMessage.h"
#include "data/config/TextLocalization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "physics/components/KRWorldComponent.h"

#include "PbCommon/PbCommon.pb.h"

namespace {

constexpr const char* kNoviceUI = "NoviceUI";
constexpr const char* kMusic = "NewBie";

} // namespace

GuideBattleManager::GuideBattleManager() = default;
GuideBattleManager::~GuideBattleManager() = default;

void GuideBattleManager::Start()
{
    SingletonMB<GuideBattleManager>::Start();
    Initialize();
}

void GuideBattleManager::OnEnable()
{
    // The bus runs a listener added twice two times, so a second subscription would simulate two
    // steps per tick.
    if (subscribed)
        return;
    subscribed = true;
    Messenger::AddListener(MessengerType::LockstepTick, this, &GuideBattleManager::OnLockstepTick);
    Messenger::AddListener(MessengerType::GuideSpawnSelf, this, &GuideBattleManager::OnSpawnSelf);
    Messenger::AddListener(MessengerType::GuideSpawnEnemy, this, &GuideBattleManager::OnSpawnEnemy);
}

void GuideBattleManager::OnDisable()
{
    if (!subscribed)
        return;
    subscribed = false;
    Messenger::RemoveListener(MessengerType::LockstepTick, this, &GuideBattleManager::OnLockstepTick);
    Messenger::RemoveListener(MessengerType::GuideSpawnSelf, this, &GuideBattleManager::OnSpawnSelf);
    Messenger::RemoveListener(MessengerType::GuideSpawnEnemy, this, &GuideBattleManager::OnSpawnEnemy);
}

void GuideBattleManager::OnDestroy()
{
    // The store's driver is this tutorial's only while its scene lasts.
    if (driver && DataCenter::lockstepDriver == driver)
        DataCenter::lockstepDriver.reset();
    driver.reset();
    SingletonMB<GuideBattleManager>::OnDestroy();
}

void GuideBattleManager::Initialize()
{
    if (lockstepHeart)
        return; // set up already (a test may run it before the first frame)
    // 1, 2. The tutorial's driver in the store, and a running heart on it.
    driver = std::make_shared<DriverGuide>();
    DataCenter::lockstepDriver = driver;
    LockstepHeart* heart = gameObject()->AddComponent<LockstepHeart>();
    lockstepHeart = heart;
    heart->Initialize(driver);
    // 3, 4. The battle clock and the entity registry.
    GameTimer::Instance().Initialize();
    if (gameObject()->GetComponent<EntityManager>() == nullptr)
        gameObject()->AddComponent<EntityManager>();
    // The character template of the roster, as a battle loads it.
    if (PlayerManager* roster = PlayerManager::Instance())
        roster->LoadPlayerPrefab();
    else
        Engine::Debug::LogError("GuideBattleManager: no roster (PlayerManager) in this scene");
    // 5, 6. The tutorial's music, then the script.
    BattleHooks::PlayMusic(kMusic, 0.0f);
    // Reading resolves markers and named objects at once, so the battle ground must be present by
    // now. A row whose object is missing is dropped here and not tried again when its step starts.
    guiderControl.ReadData();
}

void GuideBattleManager::OnLockstepTick()
{
    if (completed)
        return;
    try {
        const GameTimer& timer = GameTimer::Instance();
        if (KRWorldComponent* world = KRWorldComponent::Instance())
            world->UpdatePhysics(timer.deltaTime);
        if (GameTicker* ticker = GameTicker::Instance())
            ticker->Tick();
    } catch (...) {
        // Ends the physics and the tick list for this step; the script runs.
    }
    BattleTick();
}

void GuideBattleManager::BattleTick()
{
    // The script ticks before the test, so the end window opens in the same tick that completes
    // the last step. An empty script ends on the first tick.
    guiderControl.Tick();
    if (completed || !guiderControl.IsComplete())
        return;
    // Set before the heart stops and the window opens, so a further call of BattleTick cannot run
    // the ending twice.
    completed = true;
    if (LockstepHeart* heart = lockstepHeart.Get())
        heart->Stop();
    BattleHooks::ShowWindowWithName(kNoviceUI);
}

void GuideBattleManager::OnSpawnSelf(Engine::Vector3 pos) { Spawn(pos, DataCenter::MetaData().RoleId, true); }

void GuideBattleManager::OnSpawnEnemy(Engine::Vector3 pos, std::uint32_t id) { Spawn(pos, id, false); }

// Self and enemy share the local player's head, character, balloon, division and stars, and the
// same seed and team; only the id, name, fly and dash tell them apart.
void GuideBattleManager::Spawn(Engine::Vector3 pos, std::uint32_t id, bool self)
{
    const PlayerMetaData& me = DataCenter::MetaData();
    EnterMessage::Ptr em = EnterMessage::Spawn();
    em->playerId = id;
    em->nickname = TextLocalization::GetLocalizationText(self ? "GuidePlayerName" : "GuideEnemyName");
    em->head = me.HeadIconId;
    em->characterId = me.GetExterior(PbCommon::E_Character);
    em->balloonId = me.GetExterior(PbCommon::E_Balloon);
    // An enemy has no fly or dash look (a pooled entry would otherwise bring
    // the last one's).
    em->flyId = self ? me.GetExterior(PbCommon::E_Fly) : 0;
    em->dashId = self ? me.GetExterior(PbCommon::E_Dash) : 0;
    em->divisionCsvId = DataCenter::divisionData().csvId;
    em->star = DataCenter::totalStar;
    em->seed = 1;
    em->teamId = -1;
    // The info must be built before the entry goes back to the pool: the move leaves em without
    // it, so nothing below may read em.
    const PlayerPrepareInfo info = PlayerPrepareInfo::CreateData(*em);
    EnterMessage::Despawn(std::move(em));
    Player* player = SpawnPlayer(info);
    // Only x and y reach the movement; the marker's z is ignored. A character without a movement
    // component is not placed.
    if (player->comRef.movement)
        player->comRef.movement->SetPosition(DVector2(DFloat(pos.x), DFloat(pos.y)));
    player->Reset();
}

Player* GuideBattleManager::SpawnPlayer(const PlayerPrepareInfo& info)
{
    PlayerManager* roster = PlayerManager::Instance();
    Player* player = PlayerManager::CreateCharacter(info);
    // Attached before the roster gets the player, so a score change raised while it is being added
    // is already followed. The second argument names this object as the handler's owner.
    player->OnScoreChange.Add([this](Player* p) { OnPlayerScoreChange(p); }, this);
    // Without a roster the character is still made and returned, but no enemy list will hold it.
    if (roster != nullptr)
        roster->AddPlayer(player);
    return player;
}

void GuideBattleManager::OnCompleteConfirm()
{
    BattleHooks::StopMusic();
    DataCenterHooks::LoadScene(static_cast<int>(SceneId::Main));
}
