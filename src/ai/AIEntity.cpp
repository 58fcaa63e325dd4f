/*
 * Drives one bot per simulation tick. Tick first deals with a death that is due for revival or
 * removal, then runs three steps in order: UpdateAI may make a decision, UpdateRequest makes it
 * current, and UpdateBehaviour copies its two points into the working data and lets the shared
 * tree pick the move. The owner's events cut a move short through Release and set reviveTime or
 * nextTime, which a later Tick reads. The tree is shared, so what belongs to one bot lives in
 * workingData. Record and Restore carry the request, the times and the tree contexts through a
 * snapshot.
 */
#include "ai/AIEntity.h"

#include "ai/AIBehaviorTree.h"
#include "ai/AIEntityMemento.h"
#include "ai/AISpawner.h"
#include "ai/bt/BTActionLeaf.h"
#include "ai/bt/BTNode.h"
#include "ai/bt/BTPrioritizedSelector.h"
#include "battle/BattleGround.h"
#include "battle/GameTimer.h"
#include "battle/StateTrace.h"
#include "battle/elements/Crown.h"
#include "battle/elements/ElemManager.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "random/BattleRandom.h"

#include <stdexcept>

namespace {

// Crowns count when nearer than 600 units.
constexpr DFloat crownReachSquared = DFloat(360000);

} // namespace

AIEntity::AIEntity() = default;

AIEntity::~AIEntity()
{
    if (owner == nullptr)
        return;
    // The handlers capture this, so they must leave the owner's events before the brain is gone.
    // The owner has to be still alive here.
    owner->OnPlayerDeath.RemoveOwner(this);
    owner->OnHurtByEnvironment.RemoveOwner(this);
    owner->OnCrownChange.RemoveOwner(this);
}

void AIEntity::Initialize(Player* player)
{
    IAIEntity::Initialize(player);
    behaviorTree = &AIBehaviorTree::Creat();
    workingData = std::make_unique<AIEntityWorkingData>();
    workingData->player = player;
    if (BattleGround* ground = BattleGround::Instance())
        workingData->ceilLine = DFloat(ground->ceilLine);
    // Without a player the brain has its tree and working data, but no prepared times, no rate and
    // no event handlers.
    if (player == nullptr)
        return;
    actionMinTime = player->prepareInfo.actionMinTime;
    actionMaxTime = player->prepareInfo.actionMaxTime;
    targetPlayerRate = player->prepareInfo.targetPlayerRate;
    // The second argument tags each handler with this brain; the destructor removes them by the
    // same tag.
    player->OnPlayerDeath.Add([this](Player* p) { OnPlayerDeath(p); }, this);
    player->OnHurtByEnvironment.Add([this] { OnHurtByEnvironment(); }, this);
    player->OnCrownChange.Add([this](Player* p) { OnCrownChange(p); }, this);
}

DVector2 AIEntity::Position() const
{
    // A bot without an owner or a movement component counts as standing at the default vector.
    return owner != nullptr && owner->comRef.movement ? owner->comRef.movement->position() : DVector2();
}

void AIEntity::Tick()
{
    if (owner == nullptr)
        return;
    const DFloat now = GameTimer::Instance().gameTime;
    // A death at time 10 sets reviveTime to 13, so the first tick at 13 or later gets here.
    if (owner->isDead && reviveTime <= now) {
        AISpawner* spawner = AISpawner::Instance();
        if (spawner != nullptr && spawner->NeedAIRemove()) {
            spawner->RemoveAI(owner);
            // The owner has just left the roster and its object is due for destruction, so nothing
            // below may run for it.
            return;
        }
        owner->RevivePlayer();
    }
    // isDead is read again after the revival, so a bot whose revival cleared it decides and moves
    // in this same tick.
    if (owner->isDead || owner->leftRoom)
        return;
    // The order lets a new decision take effect in the tick that makes it.
    UpdateAI();
    UpdateRequest();
    UpdateBehaviour();
}

void AIEntity::UpdateAI()
{
    if (GameTimer::Instance().gameTime >= nextTime)
        NextDecision();
}

// Picks the target by priority and sets nextTime in each branch. The random draws are part of the
// battle's sequence: adding, dropping or reordering one changes what every later draw gives.
void AIEntity::NextDecision()
{
    BattleRandom& random = BattleRandom::Instance();
    const DFloat now = GameTimer::Instance().gameTime;
    const DVector2 p = Position();
    Crown* crown = FindCrown();
    DVector2 target;
    // Larger y is higher. From y 2500 with the line at 2000, the target is at y 1500, up to 500 to
    // either side.
    if (p.y > workingData->ceilLine) {
        const int dx = random.Range(-500, 501);
        target = p + DVector2(dx, -1000);
        nextTime = now + random.Range(actionMinTime, actionMinTime);
    } else {
        // Drawn whether or not a crown is in reach, so roughly one decision in four is a random
        // nearby point even next to a crown.
        const int r = random.Range(0, 800);
        if (r <= 200) {
            // dx and dy are drawn in statements of their own because C++ leaves the evaluation
            // order of call arguments open; drawn inside the DVector2 call, they could trade
            // values between builds.
            const int dx = random.Range(-300, 301);
            const int dy = random.Range(-300, 301);
            target = p + DVector2(dx, dy);
            nextTime = now + random.Range(actionMinTime, actionMaxTime);
        } else if (crown != nullptr) {
            target = crown->position() + DVector2(0, -100);
            nextTime = now + random.Range(actionMinTime, actionMinTime);
        } else {
            // Drawn before the roster is looked up, so a missing roster does not change the number
            // of draws here. With a rate of 30, a q of 12 passes true to FindTargetPlayer and a q
            // of 30 passes false.
            const int q = random.Range(0, 100);
            PlayerManager* roster = PlayerManager::Instance();
            Player* chased = roster != nullptr ? roster->FindTargetPlayer(owner, q < targetPlayerRate) : nullptr;
            if (chased != nullptr && chased->comRef.movement) {
                target = chased->comRef.movement->position();
            } else {
                // With nobody to chase, the bot heads for a nearby point that is never above it.
                const int dx = random.Range(-300, 301);
                const int dy = random.Range(-300, 0);
                target = p + DVector2(dx, dy);
            }
            nextTime = now + random.Range(actionMinTime, actionMaxTime);
        }
    }
    nextRequest = std::make_shared<const AIRequest>(p, target);
}

Crown* AIEntity::FindCrown() const
{
    ElemManager* elements = ElemManager::Instance();
    if (elements == nullptr)
        return nullptr;
    const DVector2 p = Position();
    Crown* best = nullptr;
    // Starting from the limit makes one comparison serve for both reach and nearest. A crown 300
    // across and 400 up gives 250000 and counts; one 360 across and 480 up gives exactly 360000
    // and does not.
    DFloat bestDistance = crownReachSquared;
    for (Element* element : elements->GetElemList()) {
        auto* crown = dynamic_cast<Crown*>(element);
        if (crown == nullptr || !crown->isVaild())
            continue;
        const DFloat distance = DVector2::DistanceSquared(p, crown->position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = crown;
        }
    }
    return best;
}

void AIEntity::UpdateRequest()
{
    // Compares pointers, not points: each decision is a new object, even when it has the same
    // target as the last.
    if (currentRequest != nextRequest)
        currentRequest = nextRequest;
}

void AIEntity::UpdateBehaviour()
{
    // There is no request before the first decision, and then no move is chosen.
    if (!currentRequest || behaviorTree == nullptr)
        return;
    // from is the position at decision time, not the present one, so the direction holds until the
    // next request even if the bot has passed its target.
    workingData->from = currentRequest->from;
    workingData->to = currentRequest->to;
    if (behaviorTree->Evaluate(*workingData))
        behaviorTree->Update(*workingData);
    else
        behaviorTree->Transition(*workingData);
}

void AIEntity::Release()
{
    // Transition makes the running leaf exit, which sends its button releases. The contexts are
    // per bot, so other bots on the same tree keep their moves.
    if (behaviorTree != nullptr && workingData)
        behaviorTree->Transition(*workingData);
}

void AIEntity::OnPlayerDeath(Player*)
{
    Release();
    reviveTime = GameTimer::Instance().gameTime + reviveInterval;
}

void AIEntity::OnHurtByEnvironment()
{
    Release();
    // Makes the time test in UpdateAI pass at the next Tick. Until then the old request stays
    // current, but its buttons are already up.
    nextTime = GameTimer::Instance().gameTime;
}

void AIEntity::OnCrownChange(Player*) { OnHurtByEnvironment(); }

std::unique_ptr<IMemento> AIEntity::Record()
{
    auto memento = std::make_unique<AIEntityMemento>();
    memento->actionMinTime = actionMinTime;
    memento->actionMaxTime = actionMaxTime;
    if (currentRequest) {
        memento->from = currentRequest->from;
        memento->to = currentRequest->to;
    }
    memento->nextDecisionTime = nextTime;
    memento->reviveTime = reviveTime;
    if (behaviorTree != nullptr && workingData) {
        // Keys are stored relative to the root's hash code, so they can be matched to a tree whose
        // root has another one. With a root of 40, key 43 is stored as 3; read under a root of 90
        // it becomes 93.
        const std::int32_t root = behaviorTree->GetHashCode();
        std::vector<std::int32_t> state;
        for (const auto& [key, context] : workingData->context()) {
            if (const auto* selector =
                    dynamic_cast<const BT::BTPrioritizedSelector::BTPrioritizedSelectorContext*>(context.get())) {
                // Each context takes exactly four integers; Restore depends on this layout and on
                // the kind numbers 1 and 2.
                state.insert(state.end(), {key - root, 1, selector->currentSelectedIndex, selector->lastSelectedIndex});
            } else if (const auto* leaf = dynamic_cast<const BT::BTActionLeaf::BTActionLeafContext*>(context.get())) {
                state.insert(state.end(), {key - root, 2, leaf->status, leaf->needExit ? 1 : 0});
            }
        }
        memento->treeState = std::move(state);
    }
    return memento;
}

void AIEntity::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const AIEntityMemento*>(&memento);
    if (record == nullptr)
        return;
    actionMinTime = record->actionMinTime;
    actionMaxTime = record->actionMaxTime;
    // Sets both the current and the next request, so no earlier decision is left pending. A record
    // made without a decision becomes a request from (0, 0) to (0, 0), for which no directional
    // guard holds.
    SetCurrentRequest(std::make_shared<const AIRequest>(record->from.ToDVector2(), record->to.ToDVector2()));
    nextTime = record->nextDecisionTime;
    reviveTime = record->reviveTime;
    // A dead bot is not evaluated, as that could start a move for it.
    if (owner != nullptr && !owner->isDead)
        UpdateBehaviour();
    // Our writer's extension: the tree's contexts as the live brain has
    // them, over what the evaluation above made.
    if (record->treeState && behaviorTree != nullptr && workingData) {
        const std::vector<std::int32_t>& state = *record->treeState;
        // Checked before the loop, which reads up to state[i + 3] without a further test.
        if (state.size() % 4 != 0)
            throw std::invalid_argument("AIEntity: the tree state is not in fours");
        // Drops the contexts that the evaluation made and the record may not have.
        workingData->ClearContexts();
        const std::int32_t root = behaviorTree->GetHashCode();
        for (std::size_t i = 0; i < state.size(); i += 4) {
            const std::int32_t key = root + state[i];
            if (state[i + 1] == 1) {
                auto& selector =
                    workingData->ReplaceContext<BT::BTPrioritizedSelector::BTPrioritizedSelectorContext>(key);
                selector.currentSelectedIndex = state[i + 2];
                selector.lastSelectedIndex = state[i + 3];
            } else if (state[i + 1] == 2) {
                auto& leaf = workingData->ReplaceContext<BT::BTActionLeaf::BTActionLeafContext>(key);
                leaf.status = state[i + 2];
                leaf.needExit = state[i + 3] != 0;
            } else {
                throw std::invalid_argument("AIEntity: unknown tree context kind " + std::to_string(state[i + 1]));
            }
        }
    }
}

void AIEntity::AddToTrace(StateTrace& trace) const
{
    trace.Field("hasRequest", currentRequest != nullptr);
    if (currentRequest) {
        trace.Field("from", currentRequest->from);
        trace.Field("to", currentRequest->to);
    }
    trace.Field("nextRequestPending", nextRequest != currentRequest);
    // The pending points are written only when they belong to a request other than the current
    // one.
    if (nextRequest && nextRequest != currentRequest) {
        trace.Field("nextFrom", nextRequest->from);
        trace.Field("nextTo", nextRequest->to);
    }
    trace.Field("nextTime", nextTime);
    trace.Field("reviveInterval", reviveInterval);
    trace.Field("reviveTime", reviveTime);
    trace.Field("actionMinTime", actionMinTime);
    trace.Field("actionMaxTime", actionMaxTime);
    trace.Field("targetPlayerRate", targetPlayerRate);
    if (workingData) {
        StateTrace::Scope scope(trace, "workingData");
        workingData->AddToTrace(trace);
    }
}
