#include "data/IBattleHandOver.h"

#include "engine/Debug.h"

#include <utility>

namespace {

// The store's view before the battle registered itself.
class NoBattle final : public IBattleHandOver {
public:
    std::shared_ptr<IDriver> CreateNormalDriver() override
    {
        Engine::Debug::LogError("No battle is registered with the data store: no frame driver made");
        return nullptr;
    }
    std::shared_ptr<IJudge> CreateTimeJudge() override { return nullptr; }
    void SetRestoreWorldState(bool) override {}
    void SetupPracticeRoom(std::uint32_t) override
    {
        Engine::Debug::LogError("No battle is registered with the data store: practice room not set up");
    }
    std::optional<LocalPlayerResult> GetLocalPlayerResult() override { return std::nullopt; }
    bool IsInRoster(std::uint64_t) override { return false; }
};

std::shared_ptr<IBattleHandOver>& Registered()
{
    // Built on the first call, so Register also works while other files' statics are still being
    // initialised.
    static std::shared_ptr<IBattleHandOver> current;
    return current;
}

} // namespace

void IBattleHandOver::Register(std::shared_ptr<IBattleHandOver> handOver) { Registered() = std::move(handOver); }

IBattleHandOver& IBattleHandOver::Current()
{
    static NoBattle standIn;
    if (Registered())
        return *Registered();
    return standIn;
}
