#pragma once

// The TestElements scene on the test clock: one placed element of each kind
// at known ids (1 ground, 2 moving ground, 3 thorns, 4 moving thorns,
// 5 marshmallow, 6 dizzy area, 7 windmill, 8 power grid, 9 shelter,
// 10 supply point, 11 score supply point, 12 a ground of a type the table
// lacks) and a hiding and a moving scene
// part, each far from the others; characters made by hand; and a step that
// runs what the battle's step runs for the elements: the clock, the physics
// world and the tick list.

#include "battle/BattleComponents.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/Dizzy.h"
#include "battle/elements/ElemManager.h"
#include "battle/elements/Element.h"
#include "battle/input/InputHandle.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "physics/Settings.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRCircleComponent.h"
#include "physics/components/KRWorldComponent.h"
#include "physics/components/PhysicsComponents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace placedtest {

using KestrowPhysics::Dynamics::Body;

// The raw step of 0.1 s truncated, and the physics step.
inline const DFloat kTenth = DFloat::FromRaw(6553);
inline const DFloat kPhysicsStep = DFloat::FromRaw(2184);

class PlacedSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        logToken = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Error || t == Engine::LogType::Exception)
                errors.push_back(m);
        });
        const char* source = std::getenv("QUORVEL_SOURCE_DIR");
        Engine::Resources::SetRoot(std::filesystem::path(source != nullptr ? source : ".") / "assets");
        Engine::FrameLoop::Reset(&clock);
        Engine::Time::SetMaximumDeltaTime(1.0f);
        DataCenter::ClearStore();
        RegisterPhysicsComponents();
        RegisterBattleComponents();
        KRBodyComponent::SetPlayerResolver({});
        KestrowPhysics::Settings::Silent = false;
        GameTimer::Instance().Initialize();
        GameTimer::Instance().SetRestoreWorldState(false);
    }

    void TearDown() override
    {
        Engine::FrameLoop::Reset();
        GameTimer::Instance().SetRestoreWorldState(false);
        GameTimer::Instance().Initialize();
        DataCenter::ClearStore();
        Engine::Debug::RemoveLogHandler(logToken);
        Engine::Debug::SetEchoToStderr(true);
    }

    // Loads the scene; its objects wake at once and start in the next frame.
    void Enter(const std::string& scene = "TestElements")
    {
        ASSERT_TRUE(Engine::SceneManager::LoadScene(scene));
        Engine::FrameLoop::Step(1.0 / 60.0);
        ASSERT_TRUE(ElemManager::Valid());
    }

    template <class T>
    T* Elem(std::uint64_t id) const
    {
        return dynamic_cast<T*>(ElemManager::Instance()->GetElem(id));
    }

    static Body* BodyOf(const Element* element) { return element->body->body; }

    // One simulation step of dt as the battle runs it for the elements.
    void Step(DFloat dt = kPhysicsStep)
    {
        GameTimer::Instance().UpdateTime(dt);
        KRWorldComponent::Instance()->UpdatePhysics(dt);
        GameTicker::Instance()->Tick();
    }
    void Steps(int count, DFloat dt = kPhysicsStep)
    {
        for (int i = 0; i < count; ++i)
            Step(dt);
    }

    // A character with a body fixture (tag "Player") of the radius at the
    // position and, for a footDrop of 0 or more, a foot fixture (tag "Foot",
    // on a child) of the same radius that far below; its movement and input
    // parts are made.
    Player* MakePlayer(std::uint32_t id, DVector2 at, float radius = 20.0f, float footDrop = -1.0f,
                       const char* footTag = "Foot")
    {
        Engine::GameObject* object = Engine::GameObject::Create("Player" + std::to_string(id));
        object->SetTag("Player");
        object->transform()->SetPosition({static_cast<float>(at.x), static_cast<float>(at.y), 0.0f});
        Player* player = object->AddComponent<Player>();
        player->id = id;
        player->SetHp(3);
        auto* body = object->AddComponent<KRBodyComponent>();
        body->Type = KestrowPhysics::Dynamics::BodyType::Dynamic;
        body->additionInfo = KestrowPhysics::Common::UserObject::Of(player);
        auto* circle = object->AddComponent<KRCircleComponent>();
        circle->ID = static_cast<int>(1000 + id);
        circle->Radius = radius;
        if (footDrop >= 0.0f) {
            Engine::GameObject* foot = Engine::GameObject::Create("Foot", object->transform());
            foot->SetTag(footTag);
            auto* footShape = foot->AddComponent<KRCircleComponent>();
            footShape->ID = static_cast<int>(2000 + id);
            footShape->Radius = radius;
            footShape->Center = Engine::Vector2{0.0f, -footDrop};
        }
        body->PhysicsBody();
        player->comRef.movement = std::make_unique<Movement>();
        player->comRef.movement->Initialize(player);
        player->comRef.inputHandle = std::make_unique<InputHandle>();
        player->comRef.inputHandle->Initialize(player);
        return player;
    }
    static Body* BodyOf(Player* player) { return player->GetComponent<KRBodyComponent>()->body; }

    // The ids of the player's buffs in the order they joined, keeping only
    // those named.
    static std::vector<int> BuffIds(Player* player, const std::vector<int>& wanted)
    {
        std::vector<int> ids;
        Buff::Collection& buffs = player->buffManager.collection();
        for (int i = 0; i < buffs.Count(); ++i)
            for (int id : wanted)
                if (buffs[i]->id() == id)
                    ids.push_back(id);
        return ids;
    }

    Engine::TestClock clock;
    std::vector<std::string> errors;
    Engine::Debug::Token logToken = 0;
};

} // namespace placedtest
