/*
 * Drives the loading window through a loading manager on a test clock and checks the bar value,
 * the percentage text, the background object and the drawn pixels. The fixture puts up a UI root
 * and installs the window hooks, so that starting a run makes the window appear and the manager's
 * start and progress events change it. Scripted steps supply the progress, one value for each
 * call. Tests that raise the events by hand do so on a window that a run has already opened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/config/CSV_c_gui_windows.h"
#include "data/config/CSV_c_loading_background.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Presentation.h"
#include "engine/PresentationComponents.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "shell/PL_LoadingProcessor.h"
#include "shell/PL_Manager.h"
#include "shell/ShellHooks.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_Root.h"
#include "ui/PL_LoadingUI.h"
#include "ui/UiComponents.h"
#include "ui/UiHooks.h"

namespace {

using ProgressLoading::LoadingIndex;
using ProgressLoading::PL_LoadingProcessor;
using ProgressLoading::PL_LoadingUI;
using ProgressLoading::PL_Manager;

TEST(PL_LoadingUIText, IsTheTruncatedWholePercentInTheFormat)
{
    struct Case {
        std::string format;
        float p;
        std::string text;
    };
    // The percentage is cut, not rounded, so 0.999 gives 99. NaN reads as 0, values above 1 pass
    // through, and only {0} is a placeholder: both are filled in "{0}/{0}", while {1} stays as
    // text.
    const std::vector<Case> cases = {
        {"Loading:{0}%", 0.0f, "Loading:0%"},
        {"Loading:{0}%", 0.005f, "Loading:0%"},
        {"Loading:{0}%", 0.5f, "Loading:50%"},
        {"Loading:{0}%", 0.999f, "Loading:99%"},
        {"Loading:{0}%", 1.0f, "Loading:100%"},
        {"Loading:{0}%", 1.5f, "Loading:150%"}, // the battle's step is not clamped
        {"Loading:{0}%", std::numeric_limits<float>::quiet_NaN(), "Loading:0%"},
        {"{0}/{0}", 0.25f, "25/25"},
        {"Loading", 0.25f, "Loading"},
        {"{1}{0}", 0.25f, "{1}25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PL_LoadingUI::ProgressText(c.format, c.p), c.text) << c.format << " at " << c.p;
}

// A step that returns its values one per frame, the last one again after.
class ValuesStep : public PL_LoadingProcessor {
public:
    // Needs at least one value: with an empty list size() - 1 wraps round and Load() would index
    // past the end.
    explicit ValuesStep(std::vector<float> values) : values_(std::move(values)) {}
    // The counter keeps growing while the index stops at the last element, so {0.2, 0.6} yields
    // 0.2, 0.6, 0.6 and so on.
    float Load() override { return values_[std::min(next_++, values_.size() - 1)]; }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// The game's window table, templates and loading backgrounds, a "GameUI"
// root, the window layer behind the shell's hooks and one loading manager.
class PL_LoadingUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept because a test may point the resources at its own assets; TearDown puts this root
        // back for the tests that follow.
        previousRoot_ = Engine::Resources::Root();
        Engine::FrameLoop::Reset(&clock);
        Engine::RegisterPresentationComponents();
        RegisterUiComponents();
        CSV_c_gui_windows::Recycle();
        CSV_c_loading_background::Recycle();
        Engine::GameObject* ui = Engine::GameObject::Create(GUI_Root::RootObjectName);
        ui->SetLayer(5);
        ui->AddComponent<Engine::RectTransform>();
        ui->AddComponent<Engine::Canvas>();
        ui->AddComponent<Engine::CanvasScaler>();
        ui->AddComponent<GUI_Root>();
        GUI_Manager::Instance()->Init();
        UiHooks::Install();
        manager = Engine::GameObject::Create("Loading")->AddComponent<PL_Manager>();
    }

    void TearDown() override
    {
        // The picture test registers a raw pointer to a backend that its own body owns, so the
        // pointer is dropped before the rest of the teardown runs.
        Engine::Presentation::SetBackend(nullptr);
        Engine::FrameLoop::Reset(nullptr);
        GUI_Manager::Instance()->Refresh();
        UiHooks::Uninstall();
        ShellHooks::ResetToDefaults();
        // The root goes back before the tables are recycled, so rows read from a test's own assets
        // do not reach the next test.
        Engine::Resources::SetRoot(previousRoot_);
        CSV_c_gui_windows::Recycle();
        CSV_c_loading_background::Recycle();
    }

    // Each inner list becomes one step of the run. The old steps are cleared first, so a test can
    // call this repeatedly without adding to an earlier run.
    void Run(std::vector<std::vector<float>> steps)
    {
        manager->ClearProcessors();
        for (auto& values : steps)
            manager->AddProcessor(std::make_shared<ValuesStep>(std::move(values)));
        manager->StartProcessors(true);
    }

    // Null when the manager finds no such window and also when the window found is of another
    // class, so a null result serves as the check that it has gone.
    PL_LoadingUI* Window() const
    {
        return dynamic_cast<PL_LoadingUI*>(GUI_Manager::Instance()->FindWindowWithName("PL_LoadingUI", false));
    }

    static std::string BarText(const PL_LoadingUI& window) { return window.text->GetText(); }

    void Frame(int frames = 1) { Engine::FrameLoop::Step(1.0 / 60, frames); }

    Engine::TestClock clock;
    PL_Manager* manager = nullptr;

private:
    std::filesystem::path previousRoot_;
};

TEST_F(PL_LoadingUITest, ARunShowsTheWindowOverItsBackgroundAndItFollowsTheProgress)
{
    // Two steps weigh half each: the first returns 1 and gives 0.5 at once, then the second's 0.5
    // adds a quarter in the next frame, making 0.75.
    Run({{1}, {0.5f}});
    PL_LoadingUI* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->_ProgressBar);
    ASSERT_TRUE(window->text);
    EXPECT_TRUE(window->isDontDestroyOnLoad);
    EXPECT_EQ(manager->LoadingUI.Get(), window);
    ASSERT_TRUE(window->background);
    EXPECT_EQ(window->background->Name(), "Loading_Bg_Start");
    // The background has to be the first child, since later siblings are drawn over it; placed
    // last it would cover the bar and the text.
    EXPECT_EQ(window->transform()->Children().front()->gameObject(), window->background.Get());
    EXPECT_FLOAT_EQ(window->_ProgressBar->Value(), 0.5f);
    EXPECT_EQ(BarText(*window), "Loading:50%");

    Frame();
    EXPECT_FLOAT_EQ(window->_ProgressBar->Value(), 0.75f);
    EXPECT_EQ(BarText(*window), "Loading:75%");

    // A scene's unloading leaves the window in place.
    GUI_Manager::Instance()->ClearOnUnload();
    EXPECT_EQ(Window(), window);
}

TEST_F(PL_LoadingUITest, TheEndOfTheRunHidesTheWindowWithItsBackground)
{
    Run({{1}});
    // Ref turns empty when its object is destroyed, where a plain pointer would dangle. The
    // background's Ref is copied now because it cannot be read through the window once that is
    // gone.
    Engine::Ref<PL_LoadingUI> window(Window());
    ASSERT_TRUE(window);
    Engine::Ref<Engine::GameObject> background = window->background;
    ASSERT_TRUE(background);
    Frame(2);
    EXPECT_FALSE(window);
    EXPECT_FALSE(background);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(manager->LoadingUI);
}

TEST_F(PL_LoadingUITest, ANewStartReplacesTheBackgroundAndResetsTheBar)
{
    Run({{0.4f}});
    PL_LoadingUI* window = Window();
    ASSERT_NE(window, nullptr);
    Engine::Ref<Engine::GameObject> first = window->background;
    // Raised by hand on the open window: the same window stays and only its background is
    // exchanged. The old one is checked after a frame, by which time it must be destroyed.
    manager->SendStartMsg.Invoke(LoadingIndex::Battle);
    Frame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(window->background);
    EXPECT_EQ(window->background->Name(), "Loading_Bg_Battle");
    EXPECT_EQ(window->transform()->Children().front()->gameObject(), window->background.Get());

    // No frame runs between this event and the checks, so the background reference, bar and text
    // must all be reset within the event itself.
    manager->SendStartMsg.Invoke(LoadingIndex::None);
    EXPECT_FALSE(window->background);
    EXPECT_FLOAT_EQ(window->_ProgressBar->Value(), 0.0f);
    EXPECT_EQ(BarText(*window), "Loading:0%");
}

TEST_F(PL_LoadingUITest, AMissingBackgroundRowOrTemplateLeavesTheBarAndTextWorking)
{
    // The window is opened while the usual assets are still in place; only the background lookups
    // after the switch of root meet the test's table.
    Run({{0.4f}});
    PL_LoadingUI* window = Window();
    ASSERT_NE(window, nullptr);
    // A background table whose "Start" names no template and which has no
    // "Battle" row.
    Engine::Resources::SetRoot(QUORVEL_UI_LOADING_ASSETS);
    CSV_c_loading_background::Recycle();
    // Start covers a row whose template cannot be found, Battle a row that is absent. Both must
    // end alike: no background, the bar at 0, and progress still accepted.
    for (LoadingIndex index : {LoadingIndex::Start, LoadingIndex::Battle}) {
        manager->SendStartMsg.Invoke(index);
        EXPECT_FALSE(window->background);
        EXPECT_FLOAT_EQ(window->_ProgressBar->Value(), 0.0f);
        EXPECT_EQ(BarText(*window), "Loading:0%");
        manager->OnProgressChanged(0.3f);
        EXPECT_FLOAT_EQ(window->_ProgressBar->Value(), 0.3f);
        EXPECT_EQ(BarText(*window), "Loading:30%");
    }
}

TEST_F(PL_LoadingUITest, ThePictureShowsTheBarFilledToTheProgress)
{
    Engine::SdlBackend::Options options;
    options.offscreen = true;
    auto backend = std::make_unique<Engine::SdlBackend>(options);
    ASSERT_TRUE(backend->Ok()) << backend->Error();
    Engine::Presentation::SetBackend(backend.get());

    for (LoadingIndex index : {LoadingIndex::Start, LoadingIndex::Battle}) {
        Run({{0.6f}});
        manager->SendStartMsg.Invoke(index);
        // The start event sets the bar back to 0, so the progress has to be sent after it and
        // before the frame that draws the picture.
        manager->OnProgressChanged(0.6f);
        Frame();
        std::string name = "loading_" + ProgressLoading::LoadingIndexName(index) + ".png";
        ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name));

        // The bar spans 240 to 1040 at 630 (from the top); the fill reaches 60%.
        Engine::Color filled = backend->PixelAt(400, 630);
        // The bar is 800 wide, so 60% ends at x 240 + 480 = 720: 400 lies inside the fill and 950
        // beyond it.
        Engine::Color empty = backend->PixelAt(950, 630);
        EXPECT_GT(filled.g, 0.7f) << name;
        EXPECT_LT(filled.b, 0.5f) << name;
        EXPECT_LT(empty.g, 0.7f) << name;
        // Only this run's background shows: the start's sky is gone from the
        // battle's picture in the frame in which it was replaced.
        Engine::Color sky = backend->PixelAt(640, 20);
        if (index == LoadingIndex::Start)
            EXPECT_GT(sky.b, 0.8f) << name;
        else
            EXPECT_LT(sky.b, 0.5f) << name;
    }
}

} // namespace
