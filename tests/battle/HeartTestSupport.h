#pragma once

// A battle object with a lockstep heart on the test clock, and the step's
// stand-in: a listener of LockstepTick that takes one frame per step.

#include "../data/StoreTestSupport.h"

#include "battle/DriverNormal.h"
#include "battle/LockstepHeart.h"
#include "core/Messenger.h"

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <functional>
#include <vector>

namespace hearttest {

struct RenderCall {
    bool stepped;
    float consumed;
};

class HeartTest : public storetest::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Engine::FrameLoop::Reset(&clock);
        Engine::Time::SetMaximumDeltaTime(1.0f);
        defaultRenderUpdate = LockstepHeart::RenderUpdate;
        LockstepHeart::RenderUpdate = [this](bool stepped, float consumed) { renders.push_back({stepped, consumed}); };
        battle = Engine::GameObject::Create("BattleManager");
    }

    void TearDown() override
    {
        Messenger::Clear();
        LockstepHeart::RenderUpdate = defaultRenderUpdate;
        Engine::FrameLoop::Reset();
        StoreTest::TearDown();
    }

    // A heart on the battle object, driven by a live driver of its own.
    void StartHeart(int passed = 0)
    {
        driver = std::make_shared<DriverNormal>();
        driver->Startup(passed);
        heart = battle->AddComponent<LockstepHeart>();
        heart->Initialize(driver);
        Messenger::AddListener(MessengerType::LockstepTick, this, &HeartTest::OnStep);
    }

    // The next `count` frames, as one frame notice hands them over.
    void Send(int count)
    {
        DataCenter::FrameQueue queue;
        for (int i = 0; i < count; ++i) {
            BucketMessage::Ptr bucket = BucketMessage::Spawn();
            bucket->frame = ++sent;
            queue.push_back(std::move(bucket));
        }
        DataCenter::RaiseOnSendFrames(1, queue);
    }

    void Frame(double seconds) { Engine::FrameLoop::Step(seconds); }

    // The normal interval as the heart schedules it, in seconds.
    float Normal() const { return static_cast<float>(heart->NormalInterval()); }

    void OnStep()
    {
        ++steps;
        BucketMessage::Despawn(driver->CurrentBucket());
        if (steps == stopAtStep)
            heart->Stop();
    }

    // The render sync the heart has by default.
    std::function<void(bool, float)> defaultRenderUpdate;
    Engine::TestClock clock;
    Engine::GameObject* battle = nullptr;
    LockstepHeart* heart = nullptr;
    std::shared_ptr<DriverNormal> driver;
    std::vector<RenderCall> renders;
    int steps = 0;
    int stopAtStep = -1;
    int sent = 0;
};

} // namespace hearttest
