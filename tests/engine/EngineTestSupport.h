/*
 * Shared support for the engine tests: a fixture that starts each test with a reset engine on a
 * test clock, and components whose behaviour can be observed. Recorder hooks write into one
 * process-wide trace, which the fixture clears in SetUp and TakeTrace hands over and empties. Both
 * components are registered under names with their fields, so that code and asset files can refer
 * to them alike. Errors and exceptions from the log collect in the fixture for tests to inspect.
 */
#pragma once

#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineTest {

// Every hook call of every Recorder, as "<object>.<Hook>".
inline std::vector<std::string>& Trace()
{
    // A local static of an inline function is one object for the whole program, so all test files
    // share this trace. It outlives each test, which is why SetUp clears it.
    static std::vector<std::string> trace;
    return trace;
}

// A behaviour that writes its hooks into the trace (Update and LateUpdate
// only when asked, to keep traces short) and can throw from one hook.
class Recorder : public Engine::Behaviour {
public:
    bool TraceFrames = false;
    // Name of the hook that throws, such as "Start"; empty matches none. "Update" and "LateUpdate"
    // take effect only with TraceFrames on, because otherwise those hooks never reach Note.
    std::string ThrowIn;
    int pings = 0;
    std::string lastSaid;

    void Ping() { ++pings; }
    void Say(const std::string& text) { lastSaid = text; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        if (TraceFrames)
            Note("Update");
    }
    void LateUpdate() override
    {
        if (TraceFrames)
            Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook)
    {
        // Recorded before the throw, so the trace also shows the hook that failed.
        Trace().push_back(Name() + "." + hook);
        if (ThrowIn == hook)
            throw std::runtime_error("thrown from " + hook);
    }
};

// A component with one field of each serialised kind.
class Linker : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Recorder> Other;
    float Speed = 0.0f;
    int Count = 0;
    bool Flag = false;
    std::string Label;
    Engine::Color Tint;
    Engine::Vector2 Offset;
    std::vector<Engine::Vector3> Points;
    std::vector<Engine::Ref<Engine::Transform>> Parts;
    Engine::ResourceRef Icon;
    std::shared_ptr<Engine::Template> Item;
    Engine::MethodBinding OnClick;
};

// Maps the names used by asset files and by calls through strings to the members; renaming one
// here breaks the assets that mention it. SetUp calls this for each test, so registering the same
// class repeatedly has to work.
inline void RegisterTestClasses()
{
    using Engine::ClassRegistry;
    ClassRegistry::Register<Recorder>("Recorder")
        .Field("TraceFrames", &Recorder::TraceFrames)
        .Field("ThrowIn", &Recorder::ThrowIn)
        .Method("Ping", &Recorder::Ping)
        .Method("Say", &Recorder::Say);
    ClassRegistry::Register<Linker>("Linker")
        .Field("Target", &Linker::Target)
        .Field("Other", &Linker::Other)
        .Field("Speed", &Linker::Speed)
        .Field("Count", &Linker::Count)
        .Field("Flag", &Linker::Flag)
        .Field("Label", &Linker::Label)
        .Field("Tint", &Linker::Tint)
        .Field("Offset", &Linker::Offset)
        .Field("Points", &Linker::Points)
        .Field("Parts", &Linker::Parts)
        .Field("Icon", &Linker::Icon)
        .Field("Item", &Linker::Item)
        .Field("OnClick", &Linker::OnClick);
}

// A fresh engine on a test clock, with the test asset tree as the resource
// root, and the log's errors and exceptions collected.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        token_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            // Warnings and plain lines are dropped, and so is the detail text.
            if (t == Engine::LogType::Error || t == Engine::LogType::Exception)
                errors.push_back(m);
        });
        Engine::Resources::SetRoot(QUORVEL_ENGINE_TEST_ASSETS);
        Engine::FrameLoop::Reset(&clock);
        RegisterTestClasses();
        Trace().clear();
    }
    void TearDown() override
    {
        // The engine was given the address of the clock member, so it must let go before the
        // fixture dies. The log handler captures this and has to be removed for the same reason.
        Engine::FrameLoop::Reset(nullptr);
        Engine::Resources::UnloadUnusedAssets();
        Engine::Debug::RemoveLogHandler(token_);
        Engine::Debug::SetEchoToStderr(true);
    }

    // One frame of 1/60 s.
    void Frame(int frames = 1) { Engine::FrameLoop::Step(1.0 / 60.0, frames); }

    // An object with a Recorder.
    Recorder* Make(const std::string& name, Engine::Transform* parent = nullptr)
    {
        // The engine owns the object, so the returned pointer is good only until it is destroyed;
        // tests that look later keep a Ref.
        return Engine::GameObject::Create(name, parent)->AddComponent<Recorder>();
    }

    std::vector<std::string> TakeTrace()
    {
        std::vector<std::string> t;
        // The swap leaves the shared trace empty, so a later call returns just the hooks that ran
        // in between.
        t.swap(Trace());
        return t;
    }

    Engine::TestClock clock;
    std::vector<std::string> errors;

private:
    Engine::Debug::Token token_ = 0;
};

} // namespace EngineTest
