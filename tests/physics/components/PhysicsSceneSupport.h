#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/LayerCollision.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/Fixture.h"
#include "physics/Settings.h"
#include "physics/components/BodyRender.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRBoxComponent.h"
#include "physics/components/KRCircleComponent.h"
#include "physics/components/KRPolygonComponent.h"
#include "physics/components/KRWorldComponent.h"
#include "physics/components/PhysicsComponents.h"

namespace PhysicsSceneTest {

using KestrowPhysics::Dynamics::Body;
using KestrowPhysics::Dynamics::BodyType;
using KestrowPhysics::Dynamics::Fixture;

// Stands in for the battle's step loop: one simulation step of Interval
// seconds (converted to DFloat once) per rendered frame, then the render
// sync with the frame's time.
class PhysicsStepper : public Engine::Behaviour {
public:
    float Interval = 0.05f;

protected:
    void Start() override { _delta = DFloat(Interval); }
    void Update() override { KRWorldComponent::Instance()->UpdatePhysics(_delta); }
    void LateUpdate() override { KRWorldComponent::Instance()->UpdateRender(true, Engine::Time::DeltaTime()); }

private:
    DFloat _delta;
};

// Moves its object's body down at Speed units per second and writes every
// contact event of the body into Events as "begin:<tag>", "stay:<tag>" or
// "end:<tag>" (the other fixture's tag).
class ContactProbe : public Engine::Behaviour {
public:
    float Speed = 0.0f;
    std::vector<std::string> Events;

protected:
    void Start() override
    {
        Body* body = GetComponent<KRBodyComponent>()->PhysicsBody();
        body->SetLinearVelocity(DVector2(DFloat(0), -DFloat(Speed)));
        body->AddOnCollision([this](Fixture*, Fixture* other, KestrowPhysics::Dynamics::Contacts::Contact*) {
            Events.push_back("begin:" + other->UserTag);
            return true;
        });
        body->AddOnStay([this](Fixture*, Fixture* other, KestrowPhysics::Dynamics::Contacts::Contact*) {
            Events.push_back("stay:" + other->UserTag);
        });
        body->AddOnSeparation([this](Fixture*, Fixture* other) { Events.push_back("end:" + other->UserTag); });
    }
};

// A fresh engine on a test clock over this folder's asset tree, with the
// physics components registered and the log collected.
class PhysicsSceneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        token_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Warning)
                warnings.push_back(m);
            if (t == Engine::LogType::Error || t == Engine::LogType::Exception)
                errors.push_back(m);
        });
        Engine::Resources::SetRoot(QUORVEL_PHYSICS_COMPONENTS_TEST_ASSETS);
        Engine::FrameLoop::Reset(&clock);
        Engine::LayerCollision::Reload();
        RegisterPhysicsComponents();
        Engine::ClassRegistry::Register<PhysicsStepper>("PhysicsStepper").Field("Interval", &PhysicsStepper::Interval);
        Engine::ClassRegistry::Register<ContactProbe>("ContactProbe").Field("Speed", &ContactProbe::Speed);
        KRBodyComponent::SetPlayerResolver({});
        KestrowPhysics::Settings::Silent = false;
        BodyRender::StepTime = 0.02f;
        BodyRender::W = 0.0f;
        BodyRender::Accumulator = 0.0f;
        BodyRender::LogicChanged = false;
        BodyRender::WaitForLogic = false;
    }
    void TearDown() override
    {
        Engine::FrameLoop::Reset(nullptr);
        KRBodyComponent::SetPlayerResolver({});
        KestrowPhysics::Settings::Silent = false;
        Engine::Debug::RemoveLogHandler(token_);
        Engine::Debug::SetEchoToStderr(true);
    }

    void Frame(int frames = 1) { Engine::FrameLoop::Step(1.0 / 60.0, frames); }

    // An active object with a world component (awake at once).
    KRWorldComponent* MakeWorld(const std::string& name = "World")
    {
        return Engine::GameObject::Create(name)->AddComponent<KRWorldComponent>();
    }

    // An object with a body component of the type, at the position.
    KRBodyComponent* MakeBody(const std::string& name, BodyType type, Engine::Vector3 position = {},
                              Engine::Transform* parent = nullptr)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->transform()->SetPosition(position);
        KRBodyComponent* body = object->AddComponent<KRBodyComponent>();
        body->Type = type;
        return body;
    }

    template <typename Shape>
    static Shape* AddShape(Engine::GameObject* object, int id)
    {
        Shape* shape = object->AddComponent<Shape>();
        shape->ID = id;
        return shape;
    }

    // Whether some collected line contains the text.
    static bool AnyContains(const std::vector<std::string>& lines, const std::string& text)
    {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    Engine::TestClock clock;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Engine::Debug::Token token_ = 0;
};

} // namespace PhysicsSceneTest
