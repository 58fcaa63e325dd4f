#pragma once

#include "data/config/CSV_c_gui_reminders.h"
#include "data/config/CSV_c_gui_windows.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PresentationComponents.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "ui/GUI_IOnTopHandler.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Window.h"
#include "ui/GUI_WindowNeeds.h"
#include "ui/UiComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace uitest {

// Every hook a test window ran, as "<window>.<hook>" with what it saw.
inline std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

// A window that writes its hooks into the trace, with whether its object
// was active and whether the manager listed it at that moment.
class RecordingWindow : public GUI_Window {
public:
    void PreShowWindow() override { Note("PreShow"); }
    void PostShowWindow() override { Note("PostShow"); }
    void PreHideWindow() override { Note("PreHide"); }
    void PostHideWindow() override { Note("PostHide"); }

protected:
    void OnAwake() override { Note("OnAwake"); }
    void OnStart() override { Note("OnStart"); }
    void OnUpdate() override
    {
        if (!updated_)
            Note("OnUpdate");
        updated_ = true;
    }
    void OnDestroyed() override { Trace().push_back(Name() + ".OnDestroyed"); }
    void OnEnable() override { Note("OnEnable"); }

    void Note(const std::string& hook)
    {
        const bool listed = GUI_Manager::Instance()->DisplayedWindows().HasWindow(this);
        Trace().push_back(Name() + "." + hook + (gameObject()->ActiveInHierarchy() ? " active" : " inactive") +
                          (listed ? " listed" : " unlisted"));
    }

private:
    bool updated_ = false;
};

// A window that wants to know when it is on top again.
class OnTopWindow : public RecordingWindow, public GUI_IOnTopHandler {
public:
    int onTopCalls = 0;
    void OnTop() override { ++onTopCalls; }
};

// A window whose class needs a title text at "Panel/Title" and its field set.
class NeedyWindow : public RecordingWindow {
public:
    Engine::Ref<Engine::Text> _Title;

protected:
    void DeclareNeeds(GUI_WindowNeeds& needs) const override
    {
        needs.ChildWith<Engine::Text>("Panel/Title", "Text");
        needs.Field("_Title", _Title);
    }
};

inline void RegisterTestWindows()
{
    using Engine::ClassRegistry;
    ClassRegistry::Register<RecordingWindow>("RecordingWindow").Inherit<GUI_Window>();
    ClassRegistry::Register<OnTopWindow>("OnTopWindow").Inherit<GUI_Window>();
    ClassRegistry::Register<NeedyWindow>("NeedyWindow").Inherit<GUI_Window>().Field("_Title", &NeedyWindow::_Title);
}

// A fresh engine on a test clock with the test window table and templates
// as the resources, a "GameUI" root with a canvas, and the open sounds and
// logged errors collected.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        token_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Error || t == Engine::LogType::Exception)
                errors.push_back(m);
        });
        previousRoot_ = Engine::Resources::Root();
        Engine::Resources::SetRoot(QUORVEL_UI_WINDOW_ASSETS);
        Engine::FrameLoop::Reset(&clock);
        Engine::RegisterPresentationComponents();
        RegisterUiComponents();
        RegisterTestWindows();
        GUI_Window::SoundPlayer = [this](const std::string& sound) {
            sounds.push_back(sound);
            bool listed = false;
            for (const GUI_Window* w : GUI_Manager::Instance()->DisplayedWindows().GetAllWindows())
                listed = listed || (w != nullptr && w->Sound == sound);
            Trace().push_back("sound " + sound + (listed ? " listed" : " unlisted"));
        };
        CSV_c_gui_windows::Recycle();
        CSV_c_gui_reminders::Recycle();
        MakeRoot();
        GUI_Manager::Instance()->Init();
        Trace().clear();
        errors.clear(); // the test table repeats a name on purpose
    }
    void TearDown() override
    {
        Engine::FrameLoop::Reset(nullptr);
        GUI_Manager::Instance()->Refresh();
        GUI_Window::ResetSoundPlayer();
        CSV_c_gui_windows::Recycle();
        CSV_c_gui_reminders::Recycle();
        Engine::Resources::SetRoot(previousRoot_);
        Engine::Debug::RemoveLogHandler(token_);
        Engine::Debug::SetEchoToStderr(true);
    }

    // The interface root: "GameUI" with a 1280 x 720 canvas and GUI_Root.
    void MakeRoot()
    {
        uiRoot = Engine::GameObject::Create(GUI_Root::RootObjectName);
        uiRoot->SetLayer(5);
        uiRoot->AddComponent<Engine::RectTransform>();
        uiRoot->AddComponent<Engine::Canvas>();
        uiRoot->AddComponent<Engine::CanvasScaler>();
        root = uiRoot->AddComponent<GUI_Root>();
    }

    void Frame(int frames = 1) { Engine::FrameLoop::Step(1.0 / 60.0, frames); }

    static GUI_Manager& Manager() { return *GUI_Manager::Instance(); }

    std::vector<std::string> TakeTrace()
    {
        std::vector<std::string> t;
        t.swap(Trace());
        return t;
    }

    // The names of the shown windows' objects in drawing order (their
    // sibling order below the root).
    std::vector<std::string> DrawingOrder() const
    {
        std::vector<std::string> names;
        for (Engine::Transform* child : uiRoot->transform()->Children())
            names.push_back(child->gameObject()->Name());
        return names;
    }

    bool ErrorMentions(const std::vector<std::string>& words) const
    {
        for (const std::string& e : errors) {
            bool all = true;
            for (const std::string& w : words)
                all = all && e.find(w) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }

    Engine::TestClock clock;
    Engine::GameObject* uiRoot = nullptr;
    GUI_Root* root = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> errors;

private:
    Engine::Debug::Token token_ = 0;
    std::filesystem::path previousRoot_;
};

} // namespace uitest
