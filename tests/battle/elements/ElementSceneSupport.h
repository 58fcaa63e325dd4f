#pragma once

// A small battle map built in code: the collision world, the tick list, the
// entity list, the roster, a battle ground and the element registry, with
// helpers for grounds, thorns and players, and a step that runs the physics
// world and the tick list as the battle manager does.

#include "battle/BattleGround.h"
#include "battle/BattleSceneComponents.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/elements/Crown.h"
#include "battle/elements/CrownMmt.h"
#include "battle/elements/ElemManager.h"
#include "battle/elements/ElemManagerMmt.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/EntityManager.h"
#include "core/Messenger.h"
#include "data/config/Constants.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Fixture.h"
#include "physics/Settings.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRBoxComponent.h"
#include "physics/components/KRCircleComponent.h"
#include "physics/components/KRWorldComponent.h"
#include "physics/components/PhysicsComponents.h"
#include "random/BattleRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace elementtest {

using KestrowPhysics::Dynamics::Body;
using KestrowPhysics::Dynamics::BodyType;
using KestrowPhysics::Dynamics::Fixture;

// A placed element of no kind of its own.
class PlainElement : public SElement {};

class ElementScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        token = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Error || t == Engine::LogType::Exception)
                errors.push_back(m);
        });
        const char* source = std::getenv("QUORVEL_SOURCE_DIR");
        Engine::Resources::SetRoot(std::filesystem::path(source != nullptr ? source : ".") / "assets");
        Engine::FrameLoop::Reset(&clock);
        RegisterPhysicsComponents();
        RegisterBattleSceneComponents();
        KestrowPhysics::Settings::Silent = false;
        GameTimer::Instance().Initialize();
        GameTimer::Instance().SetRestoreWorldState(false);
        BattleRandom::Instance().Initialize(7);
        savedDrag = Constants::CrownDrag;
    }

    void TearDown() override
    {
        Engine::FrameLoop::Reset();
        Messenger::Clear();
        Constants::CrownDrag = savedDrag;
        GameTimer::Instance().SetRestoreWorldState(false);
        Engine::Debug::RemoveLogHandler(token);
        Engine::Debug::SetEchoToStderr(true);
    }

    // The scene's fixed objects; the registry comes last (its wake sets the
    // placed elements up).
    void MakeScene(float minX = -1000, float minY = -1000, float maxX = 1000, float maxY = 1000)
    {
        Engine::GameObject::Create("World")->AddComponent<KRWorldComponent>();
        Engine::GameObject::Create("GameTicker")->AddComponent<GameTicker>();
        Engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        Engine::GameObject::Create("Entities")->AddComponent<EntityManager>();
        Engine::GameObject* arena = Engine::GameObject::Create("BattleGround");
        arena->SetActive(false);
        ground = arena->AddComponent<BattleGround>();
        ground->MinX = minX;
        ground->MinY = minY;
        ground->MaxX = maxX;
        ground->MaxY = maxY;
        arena->SetActive(true);
    }

    // The registry over the placed elements, woken once its list is set.
    ElemManager* MakeRegistry(const std::vector<SElement*>& placed = {})
    {
        Engine::GameObject* object = Engine::GameObject::Create("ElemManager");
        object->SetActive(false);
        ElemManager* registry = object->AddComponent<ElemManager>();
        for (SElement* element : placed)
            registry->ElemsInScene.emplace_back(element);
        object->SetActive(true);
        return registry;
    }

    // A static box body tagged tag (its object and its shape).
    KRBodyComponent* MakeBox(const std::string& name, const std::string& tag, Engine::Vector3 at, Engine::Vector2 size,
                             int id)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name, ground->transform());
        object->SetTag(tag);
        object->transform()->SetPosition(at);
        KRBodyComponent* body = object->AddComponent<KRBodyComponent>();
        body->Type = BodyType::Static;
        KRBoxComponent* box = object->AddComponent<KRBoxComponent>();
        box->ID = id;
        box->Size = size;
        body->PhysicsBody();
        return body;
    }

    // A character: a body tagged "Player" with its body circle (fixture tag
    // "Player", radius bodyRadius) and pick area (tag "PickArea", radius
    // pickRadius), the Player component as the fixtures' user object.
    Player* MakePlayer(std::uint32_t id, Engine::Vector3 at, float bodyRadius = 20, float pickRadius = 100,
                       int fixtureIdOffset = 0)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Player" + std::to_string(id));
        object->SetTag("Player");
        object->transform()->SetPosition(at);
        Player* player = object->AddComponent<Player>();
        player->id = id;
        player->prepareInfo.crownDrawSpeedSLimit = DFloat(400);
        player->prepareInfo.crownDrawCrownForce = DFloat(3000);
        KRBodyComponent* body = object->AddComponent<KRBodyComponent>();
        body->Type = BodyType::Dynamic;
        body->additionInfo = KestrowPhysics::Common::UserObject::Of(player);
        body->fixtureIdOffset = fixtureIdOffset;
        AddCircle(object, "Body", "Player", bodyRadius, 100);
        AddCircle(object, "PickArea", "PickArea", pickRadius, 101);
        body->PhysicsBody();
        return player;
    }

    static void AddCircle(Engine::GameObject* parent, const std::string& name, const std::string& tag, float radius,
                          int id)
    {
        Engine::GameObject* child = Engine::GameObject::Create(name, parent->transform());
        child->SetTag(tag);
        KRCircleComponent* circle = child->AddComponent<KRCircleComponent>();
        circle->Radius = radius;
        circle->ID = id;
    }

    static Body* BodyOf(Engine::Component* component)
    {
        return component->GetComponent<KRBodyComponent>()->PhysicsBody();
    }

    // One simulation step of one physics step: the clock, the world (every
    // contact handler), then the tick list.
    void Step(int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            GameTimer::Instance().UpdateTime(KRWorldComponent::FixedDelta);
            KRWorldComponent::Instance()->UpdatePhysics(KRWorldComponent::FixedDelta);
            GameTicker::Instance()->Tick();
        }
    }

    // Destroys what was asked for (the engine does it at the end of a frame).
    void EndFrame() { Engine::FrameLoop::Step(1.0 / 60.0, 1); }

    bool AnyError(const std::string& text) const
    {
        for (const std::string& line : errors)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    Engine::TestClock clock;
    BattleGround* ground = nullptr;
    std::vector<std::string> errors;
    int savedDrag = 0;

private:
    Engine::Debug::Token token = 0;
};

} // namespace elementtest
