// A button's click sound: a tap on a button with ButtonSound plays its sound
// through the audio manager, while the manager is enabled.
#include "shell/ButtonSound.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ClassRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Presentation.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/backends/null/NullBackend.h"
#include "shell/AudioManager.h"
#include "shell/ShellComponents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The game's own assets: the sound table and its clips.
class ButtonSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        previousRoot = Engine::Resources::Root();
        // Falls back to the working directory, which must then be the source root for the assets
        // to be found.
        const char* source = std::getenv("QUORVEL_SOURCE_DIR");
        Engine::Resources::SetRoot(fs::path(source != nullptr ? source : ".") / "assets");
        prefs = fs::temp_directory_path() / ("quorvel_button_sound_" + std::to_string(::getpid()) + ".json");
        // A store of its own, so that mute flags saved elsewhere have no effect on these tests.
        Engine::PlayerPrefs::SetStorePath(prefs);
        Engine::FrameLoop::Reset(&clock);
        // Must come before MakeButton, which adds ButtonSound by its registered class name.
        RegisterShellComponents();
        Engine::FrameLoop::Step(0.02);
    }
    void TearDown() override
    {
        // Drops the loop's pointer to the clock, a member that is destroyed with the fixture.
        Engine::FrameLoop::Reset();
        Engine::Presentation::Reset();
        Engine::Resources::SetRoot(previousRoot);
        std::error_code ignored;
        fs::remove(prefs, ignored);
        Engine::Debug::SetEchoToStderr(true);
    }

    // A full-screen canvas holding one full-size button.
    ButtonSound* MakeButton(const std::string& sound, float delay = 0.0f)
    {
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::RectTransform>();
        canvasObject->AddComponent<Engine::Canvas>();
        auto* buttonObject = Engine::GameObject::Create("Button", canvasObject->transform());
        auto* rect = buttonObject->AddComponent<Engine::RectTransform>();
        // Anchors at opposite corners stretch the button over its parent canvas, so the fixed
        // point used by Tap lands on it.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        buttonObject->AddComponent<Engine::Image>();
        buttonObject->AddComponent<Engine::Button>()->OnClick().Add([this] { ++clicks; });
        // By class name, as a template names it.
        auto* component = dynamic_cast<ButtonSound*>(buttonObject->AddComponent("ButtonSound"));
        // The cast gives null when the name did not produce a ButtonSound; the tests assert on the
        // returned pointer before going on.
        if (component != nullptr) {
            component->Sound = sound;
            component->Delay = delay;
        }
        return component;
    }
    // Queues press and release at the same point and lets one frame handle both, which makes a
    // complete click. That frame also moves the clock by 0.02 s.
    void Tap()
    {
        Engine::Input::QueuePointerDown(0, {640, 360});
        Engine::Input::QueuePointerUp(0, {640, 360});
        Engine::FrameLoop::Step(0.02);
    }
    // Counts from the start of the test, so a silent tap shows as an unchanged size.
    std::vector<std::string> Started() const
    {
        std::vector<std::string> clips;
        for (const auto& call : Engine::Presentation::Null().AudioCalls())
            if (call.kind == Engine::AudioCall::Kind::Play)
                clips.push_back(call.clip);
        return clips;
    }

    Engine::TestClock clock;
    fs::path previousRoot;
    fs::path prefs;
    // Raised by the button's own click listener, whether or not a sound plays. It tells a silent
    // click from a tap that missed the button.
    int clicks = 0;
};

// Disabling the manager silences the click but leaves the button working: after three taps there
// are three clicks and two sounds.
TEST_F(ButtonSoundTest, AClickPlaysTheButtonsSoundThroughTheManagerWhileItIsEnabled)
{
    AudioManager* audio = AudioManager::CreateInstance();
    ASSERT_NE(MakeButton("UI_Click"), nullptr);
    Engine::FrameLoop::Step(0.02);
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Started(), std::vector<std::string>{"Audio/Sfx_UI_Click"});

    // A disabled manager does not listen; enabled again, it does.
    audio->SetEnabled(false);
    Tap();
    EXPECT_EQ(Started().size(), 1u);
    audio->SetEnabled(true);
    Tap();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(Started().size(), 2u);
}

// The fields are read at each click, so the test changes Sound and Delay on one button between
// taps. The first two taps count as clicks and start nothing.
TEST_F(ButtonSoundTest, AnEmptySoundOrAnUnknownOneIsSilentAndTheDelayIsKept)
{
    AudioManager::CreateInstance();
    ButtonSound* button = MakeButton("");
    ASSERT_NE(button, nullptr);
    Engine::FrameLoop::Step(0.02);
    Tap();
    button->Sound = "NoSuchSound";
    Tap();
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(clicks, 2);

    button->Sound = "UI_Open";
    button->Delay = 0.5f;
    Tap();
    EXPECT_TRUE(Started().empty());
    // The tap's frame queued the sound with a delay of 0.5 s; five steps of 0.1 s bring it due.
    Engine::FrameLoop::Step(0.1, 5);
    EXPECT_EQ(Started(), std::vector<std::string>{"Audio/Sfx_UI_Open"});
}

} // namespace
