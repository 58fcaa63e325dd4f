#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>
#include <memory>
#include <optional>

class MementoRegistry;

// A player in a battle snapshot. Build spawns the player from its entry
// description; PostBuild, once every player exists, restores its state.
class PlayerMemento : public IMemento {
public:
    std::unique_ptr<IMemento> prepareInfoMemento;
    std::unique_ptr<IMemento> inputMemento;
    std::unique_ptr<IMemento> movementMemento;
    std::int32_t hp = 0;
    std::int32_t killCount = 0;
    std::int32_t score = 0;
    std::int32_t crown = 0;
    std::uint64_t killerId = 0;
    DFloat deathStartTime; // written as a DFloatMedium
    bool beHidden = false;
    // Bots only.
    std::unique_ptr<IMemento> aiEntityMemento;
    std::int32_t curGround = 0;
    std::unique_ptr<IMemento> buffManager;
    // Our writer's extension: the counters of the battle and of the current
    // life, the ground data kept while in the air, the dive energy, the
    // facing and the leader's marks.
    std::optional<std::int32_t> breakCount;
    std::optional<std::int32_t> supplyScoreCount;
    std::optional<std::int32_t> lifeScore;
    std::optional<std::int32_t> lifeCrown;
    std::optional<std::int32_t> lifeBreakCount;
    std::optional<DFloat> lifeAliveTime;
    std::optional<bool> isOnGround;
    std::optional<std::int32_t> groundData;
    std::optional<DFloat> dashEnergy;
    std::optional<DFloat> dashCdStartTime;
    std::optional<bool> dashInUsing;
    std::optional<bool> intentionRight;
    std::optional<bool> realRight;
    std::optional<bool> no1Mark;
    std::optional<bool> teamNo1Mark;

    // The player spawned from prepareInfoMemento (a PrepareInfoMemento, or an
    // error), through the battle manager into the roster.
    IRecordable* Build() override;
    // The roster's player of prepareInfoMemento's id restores this record.
    void PostBuild() override;

    void Transfer(MementoArchive& archive) override
    {
        archive.Record("prepareInfoMemento", prepareInfoMemento);
        archive.Record("inputMemento", inputMemento);
        archive.Record("movementMemento", movementMemento);
        archive.Value("hp", hp);
        archive.Value("killCount", killCount);
        archive.Value("score", score);
        archive.Value("crown", crown);
        archive.Value("killerId", killerId);
        archive.Value("deathStartTime", deathStartTime);
        archive.Value("beHidden", beHidden);
        archive.Record("aiEntityMemento", aiEntityMemento);
        archive.Value("curGround", curGround);
        archive.Record("buffManager", buffManager);
        archive.Extension("breakCount", breakCount);
        archive.Extension("supplyScoreCount", supplyScoreCount);
        archive.Extension("lifeScore", lifeScore);
        archive.Extension("lifeCrown", lifeCrown);
        archive.Extension("lifeBreakCount", lifeBreakCount);
        archive.Extension("lifeAliveTime", lifeAliveTime);
        archive.Extension("isOnGround", isOnGround);
        archive.Extension("groundData", groundData);
        archive.Extension("dashEnergy", dashEnergy);
        archive.Extension("dashCdStartTime", dashCdStartTime);
        archive.Extension("dashInUsing", dashInUsing);
        archive.Extension("intentionRight", intentionRight);
        archive.Extension("realRight", realRight);
        archive.Extension("no1Mark", no1Mark);
        archive.Extension("teamNo1Mark", teamNo1Mark);
    }

    // The player records: PlayerMemento, PrepareInfoMemento and the held
    // buttons' InputStateMemento.
    static void RegisterRecords(MementoRegistry& registry);
};
