// quorvel-view: opens a scene of assets/Scenes (a battle map) or a template
// (the art gallery) in an SDL2 window, so a map can be watched with sound
// before the game has its own screens. A battle map gets a live battle: one
// scripted character (in the dragon, star balloon, rainbow and flame skins)
// enters and the room's bots join it; the collision shapes are drawn over
// the picture. The tutorial scene (Guide) runs its own script: the
// character and, later, the enemies appear as it says. Offscreen it writes
// a PNG instead.
//
//   quorvel-view [Map_WindValley | Tools/ArtGallery] [--offscreen out.png] [--frames N] [--size WxH]
//                [--no-shapes] [--panel] [--check]
//
// The characters are drawn by the player presentation (sprites, balloons,
// names, marks, effects; the local player's sounds). --panel adds the
// collision world's text panel (object counts and update times) to the
// shapes; it is off by default.
//
// --frames N stops a window after N frames (an offscreen run renders 120
// unless told otherwise). Escape or closing the window quits; without a sound
// device it runs silent. On a machine without a display the window can be
// tried under a virtual X server: `xvfb-run -a quorvel-view Map_WindValley`.
#include "ai/AIComponents.h"
#include "battle/BattleComponents.h"
#include "battle/BattleManager.h"
#include "battle/BattleSceneComponents.h"
#include "battle/DriverNormal.h"
#include "battle/TimeJudge.h"
#include "battle/collision/PlayerCollision.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/ClassRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Presentation.h"
#include "engine/PresentationComponents.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "physics/components/KRDebugDrawComponent.h"
#include "physics/components/PhysicsComponents.h"
#include "presentation/PlayerPresentation.h"
#include "shell/AudioManager.h"
#include "shell/ShellComponents.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t kScoreRoom = 1001;
constexpr std::uint32_t kRevive = 100;
constexpr std::uint32_t kScriptedId = 1;

// Feeds the live frame driver one frame per frame interval of real time:
// the scripted character's entry, then its buttons (it lifts, turns and
// dives on a cycle) and its revive after a death.
class ScriptedFrames : public Engine::Behaviour {
protected:
    void Update() override
    {
        const double interval = DefaultConfig::GetInt("FramesInterval") / 1000.0;
        due_ += Engine::Time::UnscaledDeltaTime();
        while (due_ >= interval && interval > 0) {
            due_ -= interval;
            Send();
        }
    }

private:
    void Send()
    {
        ++frame_;
        BucketMessage::Ptr bucket = BucketMessage::Spawn();
        bucket->frame = frame_;
        if (frame_ == 1) {
            EnterMessage::Ptr entry = EnterMessage::Spawn();
            entry->playerId = kScriptedId;
            entry->nickname = "玩家";
            entry->seed = 7;
            // Dressed in skins with looks of their own: the dragon under star
            // balloons with the rainbow halo and the flame dive.
            entry->characterId = 1005;
            entry->balloonId = 2002;
            entry->flyId = 3003;
            entry->dashId = 4002;
            bucket->enterQueue.push_back(std::move(entry));
        } else if (PlayerManager* roster = PlayerManager::Instance()) {
            if (Player* player = roster->GetPlayer(kScriptedId)) {
                auto send = [&bucket](std::uint32_t code) {
                    OperationMessage::Ptr op = OperationMessage::Spawn();
                    op->playerId = kScriptedId;
                    op->operation = code;
                    bucket->dataQueue.push_back(std::move(op));
                };
                if (player->isDead) {
                    if (player->beHidden)
                        send(kRevive);
                } else {
                    const bool right = (frame_ / 60) % 2 == 0;
                    const bool dive = frame_ % 90 >= 80;
                    const std::array<bool, 4> want{!right, right, !dive && frame_ % 30 < 20, dive};
                    for (std::size_t b = 0; b < 4; ++b) {
                        if (want[b] != held_[b]) {
                            held_[b] = want[b];
                            send(static_cast<std::uint32_t>(b * 2 + (want[b] ? 0 : 1)));
                        }
                    }
                }
            }
        }
        DataCenter::FrameQueue frames;
        frames.push_back(std::move(bucket));
        DataCenter::RaiseOnSendFrames(frame_, frames);
    }

    double due_ = 0;
    int frame_ = 0;
    std::array<bool, 4> held_{};
};

// Keeps the collision world's text panel off unless it was asked for: the
// shapes stay, the counters and timings leave the top left corner.
class DebugPanelSwitch : public Engine::Behaviour {
public:
    KRDebugDrawComponent* draw = nullptr;
    bool panel = false;

protected:
    void LateUpdate() override
    {
        if (draw != nullptr && draw->debugView && !panel)
            draw->debugView->RemoveFlags(KestrowPhysics::DebugViewFlags::DebugPanel);
    }
};

int Usage()
{
    std::fprintf(
        stderr, "usage: quorvel-view [scene or template] [--offscreen out.png] [--frames N] [--size WxH] [--no-shapes] "
                "[--panel] [--check]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string what = "Map_WindValley";
    std::string png;
    int frames = 0;
    int width = 1280;
    int height = 720;
    bool shapes = true;
    bool panel = false;
    bool check = false; // offscreen: fail when the frame is nearly all background
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--offscreen" && i + 1 < argc)
            png = argv[++i];
        else if (a == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (a == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2)
            ++i;
        else if (a == "--check")
            check = true;
        else if (a == "--no-shapes")
            shapes = false;
        else if (a == "--panel")
            panel = true;
        else if (!a.empty() && a[0] != '-')
            what = a;
        else
            return Usage();
    }

    // Offscreen frames follow a test clock, 1/60 s each; a window runs in real time.
    static Engine::TestClock testClock;
    Engine::FrameLoop::Reset(png.empty() ? nullptr : &testClock);
    Engine::Debug::SetEchoToStderr(true);
    Engine::RegisterPresentationComponents();
    RegisterPhysicsComponents();
    RegisterBattleComponents();
    RegisterBattleSceneComponents();
    RegisterAIComponents();
    Engine::ClassRegistry::Register<ScriptedFrames>("ScriptedFrames");
    Engine::Time::SetMaximumDeltaTime(1.0f);
    Engine::Application::SetTargetFrameRate(60);

    Engine::SdlBackend::Options options;
    options.offscreen = !png.empty();
    options.width = width;
    options.height = height;
    options.title = "Quorvel - " + what;
    Engine::SdlBackend backend(options);
    if (!backend.Ok()) {
        std::fprintf(stderr, "quorvel-view: %s (try --offscreen out.png)\n", backend.Error().c_str());
        return 1;
    }
    Engine::Presentation::SetBackend(&backend);
    PlayerPresentation characters;
    characters.Install();

    auto* keeper = Engine::GameObject::Create("Viewer");
    Engine::DontDestroyOnLoad(keeper);
    // The game's audio manager plays the battle music and the local
    // player's sounds from the sound table.
    RegisterShellComponents();
    AudioManager::CreateInstance();
    AudioManager::InstallHooks();

    bool isScene = what.find('/') == std::string::npos;
    if (what == "Guide") {
        // The tutorial runs itself: its manager drives the heart and spawns
        // the character and the enemies.
        DataCenter::UIBlackBoard().BattleMode = LevelMode::Guide;
        DataCenter::MetaData().RoleId = kScriptedId;
        Movement::InitConfig();
        PlayerCollision::InitConfig();
        Constants::InitConfig();
        if (!Engine::SceneManager::LoadScene(what)) {
            std::fprintf(stderr, "quorvel-view: no scene \"%s\" in the build list\n", what.c_str());
            return 1;
        }
        if (shapes) {
            auto* shapesObject = Engine::GameObject::Create("CollisionShapes");
            auto* panelSwitch = shapesObject->AddComponent<DebugPanelSwitch>();
            panelSwitch->draw = shapesObject->AddComponent<KRDebugDrawComponent>();
            panelSwitch->panel = panel;
        }
    } else if (isScene) {
        DataCenter::UIBlackBoard().SetSelectedRoomId(kScoreRoom);
        // The scripted character is this client's own: the camera follows
        // it and its sounds are heard.
        DataCenter::MetaData().RoleId = kScriptedId;
        auto driver = std::make_shared<DriverNormal>();
        driver->Startup(0);
        DataCenter::lockstepDriver = driver;
        DataCenter::battleJudge = std::make_shared<TimeJudge>();
        if (!Engine::SceneManager::LoadScene(what)) {
            std::fprintf(stderr, "quorvel-view: no scene \"%s\" in the build list\n", what.c_str());
            return 1;
        }
        keeper->AddComponent<ScriptedFrames>();
        if (shapes) {
            auto* shapesObject = Engine::GameObject::Create("CollisionShapes");
            auto* panelSwitch = shapesObject->AddComponent<DebugPanelSwitch>();
            panelSwitch->draw = shapesObject->AddComponent<KRDebugDrawComponent>();
            panelSwitch->panel = panel;
        }
    } else {
        if (Engine::Instantiate(what) == nullptr) {
            std::fprintf(stderr, "quorvel-view: no template \"%s\"\n", what.c_str());
            return 1;
        }
        if (Engine::Camera::Current() == nullptr) {
            auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
            camera->SetOrthographicSize(360);
            camera->SetPosition({0, 0, -10});
        }
    }

    if (!png.empty()) {
        int n = frames > 0 ? frames : 120;
        for (int i = 0; i < n; ++i)
            Engine::FrameLoop::Step(1.0 / 60.0);
        bool ok = backend.SavePng(png);
        if (check) {
            // At least one pixel in two hundred differs from the background.
            const Engine::Color bg = options.background;
            long drawn = 0;
            for (int y = 0; y < height; y += 2)
                for (int x = 0; x < width; x += 2) {
                    Engine::Color c = backend.PixelAt(x, y);
                    drawn += std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) > 0.05f ? 1 : 0;
                }
            long samples = static_cast<long>(width / 2) * (height / 2);
            if (drawn * 200 < samples) {
                std::printf("blank frame: %ld of %ld samples drawn\n", drawn, samples);
                ok = false;
            }
        }
        int players = PlayerManager::Instance() != nullptr ? PlayerManager::Instance()->GetPlayerCount() : 0;
        Engine::Presentation::SetBackend(nullptr);
        Engine::FrameLoop::Shutdown();
        std::printf("%s %s (%d characters in the battle)\n", ok ? "wrote" : "could not write", png.c_str(), players);
        return ok ? 0 : 1;
    }
    // Until the window is closed or Escape is pressed (or for --frames frames).
    Engine::Clock& clock = Engine::FrameLoop::GetClock();
    for (int n = 0; !Engine::Application::IsQuitRequested() && (frames <= 0 || n < frames); ++n) {
        double start = clock.Now();
        Engine::FrameLoop::Frame();
        if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
            Engine::Application::Quit();
        clock.SleepUntil(start + Engine::Application::FrameInterval());
    }
    Engine::Presentation::SetBackend(nullptr);
    Engine::FrameLoop::Shutdown();
    return 0;
}
