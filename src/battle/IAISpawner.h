#pragma once

#include <cstdint>

// How the bot spawner adds bots.
enum class AISpawnType : int {
    Auto = 0,
    Manual = 1,
};

// What the battle calls of the bot spawner. The spawner lives in the bot
// layer above the battle (an object of every battle map scene); it makes
// itself the current one when its object wakes and clears it when it goes.
// Without one the battle runs without bots. Main thread only.
class IAISpawner {
public:
    virtual ~IAISpawner() = default;

    virtual void Initialize(AISpawnType type) = 0;
    // Once per simulation step, after the frame's entries and operations.
    virtual void Tick() = 0;
    // The room's initial bots, ranked from the first human's division and stars.
    virtual void GenerateStartAI(std::int32_t divisionCsvId, std::int32_t star) = 0;
    // One bot in that team (team rooms).
    virtual void GenerateAI(std::int32_t teamId) = 0;
    // The room's bot timing group and the star range of its bots, as the
    // spawner set them up for the battle (0 until it does).
    virtual std::int32_t GetAiGroupId() const { return 0; }
    virtual std::int32_t GetAiMinStar() const { return 0; }
    virtual std::int32_t GetAiMaxStar() const { return 0; }

    // The scene's spawner, none without one.
    static IAISpawner* Current() { return current; }
    // Makes the spawner the current one (none: no spawner).
    static void SetCurrent(IAISpawner* spawner) { current = spawner; }
    // Clears the current spawner only when it is this one.
    static void ClearCurrent(const IAISpawner* spawner)
    {
        if (current == spawner)
            current = nullptr;
    }

private:
    static inline IAISpawner* current = nullptr;
};
