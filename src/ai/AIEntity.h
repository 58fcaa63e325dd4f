#pragma once

#include "ai/AIEntityWorkingData.h"
#include "ai/AIRequest.h"
#include "battle/ITraceable.h"
#include "battle/player/IAIEntity.h"
#include "math/DFloat.h"

#include <cstdint>
#include <memory>

namespace BT {
class BTNode;
}
class Crown;
class Player;

// A bot's brain. Every actionMinTime to actionMaxTime seconds of battle time,
// and at once after losing a balloon to the scene or a crown change, it picks
// a point to head for (far below when above the ceiling line, a random
// nearby point, just below a crown in reach, or a character to chase); the
// shared tree turns the direction into held buttons on the bot's own input.
// A dead bot revives, or leaves the room when it is too full, three seconds
// of battle time after its death. Runs inside the simulation step only and
// draws only from the battle random generator.
class AIEntity : public IAIEntity, public ITraceable {
public:
    AIEntity();
    ~AIEntity() override;

    BT::BTNode* behaviorTree = nullptr;
    std::unique_ptr<AIEntityWorkingData> workingData;
    std::shared_ptr<const AIRequest> currentRequest;
    std::shared_ptr<const AIRequest> nextRequest;
    DFloat nextTime;
    DFloat reviveInterval = DFloat(3);
    DFloat reviveTime;
    DFloat actionMinTime;
    DFloat actionMaxTime;
    std::int32_t targetPlayerRate = 0;

    void Initialize(Player* player) override;
    void Tick() override;
    // A record of a bot without a decision holds from = to = (0, 0).
    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
    void AddToTrace(StateTrace& trace) const override;

    void OnPlayerDeath(Player* player);
    void OnHurtByEnvironment();
    void OnCrownChange(Player* player);

    std::shared_ptr<const AIRequest> GetCurrentRequest() const { return currentRequest; }
    void SetCurrentRequest(std::shared_ptr<const AIRequest> request)
    {
        currentRequest = request;
        nextRequest = std::move(request);
    }
    DFloat GetNextDecisionTime() const { return nextTime; }
    void SetNextDecisionTime(DFloat value) { nextTime = value; }

    // The nearest live crown nearer than 600 units (the earlier element of
    // equal distances); none without one. Draws nothing.
    Crown* FindCrown() const;
    void NextDecision();

private:
    void UpdateAI();
    void UpdateRequest();
    void UpdateBehaviour();
    // The running move releases its buttons.
    void Release();
    DVector2 Position() const;
};
