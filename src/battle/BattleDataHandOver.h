#pragma once

#include "data/IBattleHandOver.h"

// The battle's side of the data store's hand-over: live frame drivers, time
// judges, the battle clock's restore flag and the practice-room emulation.
// The roster is not part of this build yet, so the store sees none.
class BattleDataHandOver : public IBattleHandOver {
public:
    // Registers a new instance with the data store (at start-up).
    static void Install();

    std::shared_ptr<IDriver> CreateNormalDriver() override;
    std::shared_ptr<IJudge> CreateTimeJudge() override;
    void SetRestoreWorldState(bool state) override;
    void SetupPracticeRoom(std::uint32_t seed) override;
    std::optional<LocalPlayerResult> GetLocalPlayerResult() override { return std::nullopt; }
    bool IsInRoster(std::uint64_t) override { return false; }
};
