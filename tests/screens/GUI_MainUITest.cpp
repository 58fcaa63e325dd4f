// The lobby's main window made from its template by the window manager: its
// music while it is shown, and a picture of the placeholder layout.
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Presentation.h"
#include "engine/PresentationComponents.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/backends/null/NullBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "screens/ScreenComponents.h"
#include "screens/lobby/GUI_MainUI.h"
#include "shell/AudioManager.h"
#include "shell/ShellComponents.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_Root.h"
#include "ui/UiComponents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class GUI_MainUITest : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        previousRoot = Engine::Resources::Root();
        const char* source = std::getenv("QUORVEL_SOURCE_DIR");
        Engine::Resources::SetRoot(fs::path(source != nullptr ? source : ".") / "assets");
        prefs = fs::temp_directory_path() / ("quorvel_main_ui_" + std::to_string(::getpid()) + ".json");
        Engine::PlayerPrefs::SetStorePath(prefs);
        Engine::FrameLoop::Reset(&clock);
        Engine::RegisterPresentationComponents();
        RegisterShellComponents();
        RegisterUiComponents();
        RegisterScreenComponents();
        // The window root: a screen canvas named "GameUI".
        auto* root = Engine::GameObject::Create("GameUI");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>();
        root->AddComponent<GUI_Root>();
        GUI_Manager::Instance()->Init();
        Engine::FrameLoop::Step(0.02);
    }
    void TearDown() override
    {
        GUI_Manager::Instance()->HideAllWindow();
        Engine::FrameLoop::Reset();
        Engine::Presentation::Reset();
        Engine::Resources::SetRoot(previousRoot);
        std::error_code ignored;
        fs::remove(prefs, ignored);
        Engine::Debug::SetEchoToStderr(true);
    }
    std::vector<std::string> Heard(Engine::AudioCall::Kind kind) const
    {
        std::vector<std::string> clips;
        for (const auto& call : Engine::Presentation::Null().AudioCalls())
            if (call.kind == kind)
                clips.push_back(call.clip);
        return clips;
    }

    Engine::TestClock clock;
    fs::path previousRoot;
    fs::path prefs;
};

TEST_F(GUI_MainUITest, TheMainMusicPlaysWhileTheWindowIsShownAndStopsWhenItIsHidden)
{
    AudioManager* audio = AudioManager::CreateInstance();
    auto* window = GUI_Manager::Instance()->ShowWindowWithName<GUI_MainUI>("MainUI");
    ASSERT_NE(window, nullptr);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(Heard(Engine::AudioCall::Kind::Play), std::vector<std::string>{"Audio/Music_Lobby"});
    Engine::AudioSource* music = audio->gameObject()->GetComponent<Engine::AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());

    GUI_Manager::Instance()->HideWindowWithName("MainUI");
    Engine::FrameLoop::Step(0.02);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(Heard(Engine::AudioCall::Kind::Stop), std::vector<std::string>{"Audio/Music_Lobby"});
}

TEST_F(GUI_MainUITest, WithoutAnAudioManagerTheWindowShowsAndHidesSilently)
{
    ASSERT_NE(GUI_Manager::Instance()->ShowWindowWithName("MainUI"), nullptr);
    Engine::FrameLoop::Step(0.02);
    GUI_Manager::Instance()->HideWindowWithName("MainUI");
    Engine::FrameLoop::Step(0.02);
    EXPECT_TRUE(Engine::Presentation::Null().AudioCalls().empty());
    EXPECT_EQ(GUI_Manager::Instance()->FindWindowWithName("MainUI"), nullptr);
}

TEST_F(GUI_MainUITest, ThePlaceholderDrawsABackgroundAndTheTitleOffscreen)
{
    Engine::SdlBackend::Options options;
    options.offscreen = true;
    Engine::SdlBackend backend(options);
    ASSERT_TRUE(backend.Ok()) << backend.Error();
    Engine::Presentation::SetBackend(&backend);
    ASSERT_NE(GUI_Manager::Instance()->ShowWindowWithName("MainUI"), nullptr);
    Engine::FrameLoop::Step(0.02, 2);
    EXPECT_TRUE(backend.SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MainUI.png"));
    // The background fills the screen; the title is white, centred near the top.
    for (auto [x, y] : {std::pair{10, 10}, std::pair{1270, 710}, std::pair{640, 400}}) {
        const Engine::Color c = backend.PixelAt(x, y);
        EXPECT_NEAR(c.b, 0.86f, 0.02f) << x << ", " << y;
        EXPECT_NEAR(c.r, 0.36f, 0.02f) << x << ", " << y;
    }
    bool white = false;
    for (int x = 500; x < 780 && !white; ++x)
        for (int y = 90; y < 190 && !white; ++y) {
            const Engine::Color c = backend.PixelAt(x, y);
            white = c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
        }
    EXPECT_TRUE(white);
    Engine::Presentation::SetBackend(nullptr);
}

} // namespace
