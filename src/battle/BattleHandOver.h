#pragma once

#include "data/IBattleHandOver.h"

// The battle's side of the data store's hand-over: live frame drivers, time
// judges, the battle clock's restore flag, the practice-room emulation and
// the roster of the battle map scene.
class BattleHandOver : public IBattleHandOver {
public:
    // Registers a new instance with the data store (at start-up).
    static void Install();

    std::shared_ptr<IDriver> CreateNormalDriver() override;
    std::shared_ptr<IJudge> CreateTimeJudge() override;
    void SetRestoreWorldState(bool state) override;
    void SetupPracticeRoom(std::uint32_t seed) override;
    // The roster's local player's score and crowns; none without either.
    std::optional<LocalPlayerResult> GetLocalPlayerResult() override;
    bool IsInRoster(std::uint64_t playerId) override;
};
