#pragma once

#include "battle/snapshot/IRecordable.h"
#include "data/config/SkinEffect.h"
#include "math/DFloat.h"

#include <cstdint>
#include <string>
#include <vector>

class EnterMessage;
class StateTrace;
struct AIReal;

// The kind of bot: none, made by this client's spawner, or named by the
// server's ready notice.
enum class AIType { None = 0, ClientAI = 1, ServerAI = 2 };

// What a player is made from: a human's entry into the room, a bot that the
// server names, or a bot of this client's spawner.
class PlayerPrepareInfo : public IRecordable {
public:
    std::int32_t teamId = -1;
    std::uint32_t playerId = 0;
    std::string nickname;
    std::int32_t hp = 3;
    std::uint32_t head = 1;
    bool isAI = false;
    AIType aiType = AIType::None;
    std::int32_t divisionCsvId = 0;
    std::int32_t star = 0;
    std::vector<std::int32_t> skinList;
    std::vector<SkinEffect> skinEffectList;
    std::string balloonAnimCtrl;
    std::string bodyAnimCtrl;
    std::string flyEffect;
    std::string downEffect;
    DFloat actionMinTime;
    DFloat actionMaxTime;
    std::int32_t targetPlayerRate = 0;
    DFloat crownPickRadius;
    DFloat crownDrawCrownForce;
    DFloat crownDrawSpeedSLimit;

    // A human's entry.
    static PlayerPrepareInfo CreateData(const EnterMessage& message);
    // A bot named by the server's ready notice.
    static PlayerPrepareInfo CreateAIRealData(const AIReal& aiReal);
    // A bot of this client's spawner.
    static PlayerPrepareInfo CreateAIData(std::uint32_t aiId, const std::string& name);

    void AddSkin(std::uint32_t skinId);
    // The skins' resources and effects, then the crown pick settings.
    void SetBaseData();
    static std::uint32_t RandomHeadIcon();

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    void AddToTrace(StateTrace& trace) const;
};
