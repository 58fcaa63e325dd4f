/*
 * Runs message tests on a real window manager and message service, with time moved by hand.
 * StartWith does the setting up: SetUp calls it with the game's assets, and a test may call it
 * again with another tree. The tables, manager and service are process-wide, so Forget empties
 * them both before loading and at the end. Tests then act through Messages, let time pass with
 * Frame or Seconds, and read the outcome through Shown and `errors`.
 */
#pragma once

#include "data/config/CSV_c_gui_message_config.h"
#include "data/config/CSV_c_gui_windows.h"
#include "data/config/TextLocalization.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PresentationComponents.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "ui/ErrorTipArg.h"
#include "ui/GUI_ErrorTip.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_MessageBox.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_MessageTip.h"
#include "ui/GUI_Root.h"
#include "ui/UiComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace messagetest {

// A fresh engine on a test clock with the game's own content (window table,
// message table, text table, message window templates) or another asset
// tree, a "GameUI" root with a 1280 x 720 canvas, an empty message service,
// and the logged errors collected.
class MessageFixture : public ::testing::Test {
protected:
    void SetUp() override { StartWith(QUORVEL_ASSETS_DIR); }
    void TearDown() override
    {
        // Comes first so that the frame loop lets go of `clock`, a member that dies with the
        // fixture. The log handler is removed for the same reason: it captures `this`.
        Engine::FrameLoop::Reset(nullptr);
        GUI_Manager::Instance()->Refresh();
        Forget();
        Engine::Resources::SetRoot(previousRoot_);
        Engine::Debug::RemoveLogHandler(token_);
        Engine::Debug::SetEchoToStderr(true);
    }

    void StartWith(const std::string& assets)
    {
        Engine::Debug::SetEchoToStderr(false);
        // Only on the first call. A second handler would record each error twice, and the root
        // saved for TearDown would be the test's own.
        if (token_ == 0) {
            token_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
                if (t == Engine::LogType::Error || t == Engine::LogType::Exception)
                    errors.push_back(m);
            });
            previousRoot_ = Engine::Resources::Root();
        }
        Engine::Resources::SetRoot(assets);
        Engine::FrameLoop::Reset(&clock);
        Engine::RegisterPresentationComponents();
        RegisterUiComponents();
        // Drops tables read from an earlier asset tree, so that they are read again from the new
        // root.
        Forget();
        uiRoot = Engine::GameObject::Create(GUI_Root::RootObjectName);
        uiRoot->SetLayer(5);
        uiRoot->AddComponent<Engine::RectTransform>();
        uiRoot->AddComponent<Engine::Canvas>();
        uiRoot->AddComponent<Engine::CanvasScaler>();
        uiRoot->AddComponent<GUI_Root>();
        // Needs the root object built above, so it follows it.
        GUI_Manager::Instance()->Init();
        Messages()._MessagesInfo.clear();
        Messages()._Messages.clear();
        Messages().LoadMessages();
        // Only errors logged after the setup count in a test.
        errors.clear();
    }

    // The tables and the service's state, so the next test reads its own.
    static void Forget()
    {
        CSV_c_gui_windows::Recycle();
        CSV_c_gui_message_config::Recycle();
        TextLocalization::Unload();
        Messages()._MessagesInfo.clear();
        Messages()._Messages.clear();
    }

    static GUI_MessageManager& Messages() { return *GUI_MessageManager::Instance(); }
    static GUI_Manager& Windows() { return *GUI_Manager::Instance(); }

    template <class T>
    static T* Shown()
    {
        // With false the window is looked up but not made, so asking does not change what is
        // shown.
        return Windows().FindWindowWithName<T>(T::WindowClassName, false);
    }
    static std::string ShownErrorText()
    {
        GUI_ErrorTip* tip = Shown<GUI_ErrorTip>();
        return tip != nullptr && tip->Content ? tip->Content->GetText() : std::string();
    }
    static std::size_t Waiting(EMessageType type) { return Messages().GetMessageList(static_cast<int>(type))->size(); }

    void Frame(int frames = 1) { Engine::FrameLoop::Step(1.0 / 60.0, frames); }
    void Seconds(double seconds)
    {
        // Seconds(0.5) takes eleven steps, not ten, because ten additions of 0.05 come to just
        // under 0.5.
        for (double t = 0.0; t < seconds; t += 0.05)
            Engine::FrameLoop::Step(0.05);
    }

    // All words must occur in one and the same message; words spread over two errors do not match.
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
    std::vector<std::string> errors;

private:
    Engine::Debug::Token token_ = 0;
    std::filesystem::path previousRoot_;
};

} // namespace messagetest
