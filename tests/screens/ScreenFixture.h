#pragma once

// The lobby windows on the null backend: a fresh engine on a test clock over
// a copy of the game's content (whose tables a test may rewrite), a "GameUI"
// root with the 1280 x 720 canvas, the data store with its handlers, and
// recorders for the requests sent, the scenes loaded, the logged errors and
// the windows shown. The copy's scenes are empty, so that a scene load is
// only recorded.

#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_game_coin.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_map_template.h"
#include "data/config/CSV_b_player_levels.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/CSV_b_season_template.h"
#include "data/config/CSV_b_skin_template.h"
#include "data/config/CSV_c_audio_BGM.h"
#include "data/config/CSV_c_gui_message_config.h"
#include "data/config/CSV_c_gui_reminders.h"
#include "data/config/CSV_c_gui_windows.h"
#include "data/config/CSV_c_guide_mode.h"
#include "data/config/CSV_c_loading_background.h"
#include "data/config/CSV_c_random_name.h"
#include "data/config/CSV_c_text_config.h"
#include "data/config/CSV_c_ui_text_config.h"
#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextLocalization.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Presentation.h"
#include "engine/PresentationComponents.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "network/ISendProtocol.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "protocol/CommandTable.h"
#include "screens/ScreenComponents.h"
#include "screens/ScreenHooks.h"
#include "screens/lobby/WaitingUI.h"
#include "shell/ShellComponents.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_MessageBox.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Window.h"
#include "ui/UiComponents.h"
#include "ui/UiHooks.h"

#include "../support/UiDriver.h"

#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace screentest {

namespace fs = std::filesystem;

// Every request handed to the network layer, in order.
class RecordingSend : public ISendProtocol {
public:
    explicit RecordingSend(std::vector<Network::NetworkReqData>& sent) : sent_(sent) {}
    void SendRequest(const Network::NetworkReqData& reqData) override { sent_.push_back(reqData); }

private:
    std::vector<Network::NetworkReqData>& sent_;
};

// Forgets every table read so far, so that the next read takes the files.
inline void ForgetTables()
{
    CSV_b_division_temlate::Recycle();
    CSV_b_game_coin::Recycle();
    CSV_b_head_icon::Recycle();
    CSV_b_map_template::Recycle();
    CSV_b_player_levels::Recycle();
    CSV_b_room_template::Recycle();
    CSV_b_season_template::Recycle();
    CSV_b_skin_template::Recycle();
    CSV_c_audio_BGM::Recycle();
    CSV_c_gui_message_config::Recycle();
    CSV_c_gui_reminders::Recycle();
    CSV_c_gui_windows::Recycle();
    CSV_c_guide_mode::Recycle();
    CSV_c_loading_background::Recycle();
    CSV_c_random_name::Recycle();
    CSV_c_text_config::Recycle();
    CSV_c_ui_text_config::Recycle();
    TextLocalization::Unload();
    DefaultConfig::Unload();
}

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        ForgetWaiting();
        logToken_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Error || t == Engine::LogType::Exception)
                errors.push_back(m);
        });
        previousRoot_ = Engine::Resources::Root();
        root_ = fs::temp_directory_path() / ("quorvel_screens_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        const char* source = std::getenv("QUORVEL_SOURCE_DIR");
        fs::copy(fs::path(source != nullptr ? source : ".") / "assets", root_, fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(root_ / "Scenes"))
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << R"({"format": 1, "objects": []})";
        Engine::Resources::SetRoot(root_);
        Engine::PlayerPrefs::SetStorePath(root_ / "prefs.json");
        Engine::PlayerPrefs::DeleteAll();
        Engine::FrameLoop::Reset(&clock);
        Engine::RegisterPresentationComponents();
        RegisterShellComponents();
        RegisterUiComponents();
        RegisterScreenComponents();
        ForgetTables();
        DataCenter::ClearStore();
        DataCenter::RegisterHandler();
        UiHooks::Install();
        ScreenHooks::Install();
        Network::NetworkManager::sendProtocol = std::make_unique<RecordingSend>(sent);
        current_ = this;
        sceneToken_ = Engine::SceneManager::SceneLoaded().Add(
            [this](const Engine::Scene& scene, Engine::LoadSceneMode) { loadedScenes.push_back(scene.buildIndex); });
        uiRoot = Engine::GameObject::Create(GUI_Root::RootObjectName);
        uiRoot->SetLayer(5);
        uiRoot->AddComponent<Engine::RectTransform>();
        uiRoot->AddComponent<Engine::Canvas>();
        uiRoot->AddComponent<Engine::CanvasScaler>();
        uiRoot->AddComponent<GUI_Root>();
        Engine::SceneManager::KeepAcrossLoads(uiRoot);
        GUI_Manager::Instance()->Init();
        GUI_MessageManager::Instance()->_MessagesInfo.clear();
        GUI_MessageManager::Instance()->_Messages.clear();
        GUI_MessageManager::Instance()->LoadMessages();
        Frame();
    }

    void TearDown() override
    {
        GUI_Manager::Instance()->HideAllWindow();
        Engine::SceneManager::SceneLoaded().Remove(sceneToken_);
        Engine::FrameLoop::Reset(nullptr);
        Engine::Presentation::Reset();
        Engine::Input::Reset();
        GUI_Manager::Instance()->Refresh();
        GUI_MessageManager::Instance()->_MessagesInfo.clear();
        GUI_MessageManager::Instance()->_Messages.clear();
        Network::NetworkManager::sendProtocol.reset();
        current_ = nullptr;
        ForgetWaiting();
        ScreenHooks::Uninstall();
        UiHooks::Uninstall();
        Network::NetworkHooks::ResetToDefaults();
        DataCenter::ClearStore();
        ForgetTables();
        Engine::Resources::SetRoot(previousRoot_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        Engine::Debug::RemoveLogHandler(logToken_);
        Engine::Debug::SetEchoToStderr(true);
    }

    // Rewrites a table of the copy ("Configs/Csv/B_csv/b_room_template": two
    // header lines, then the rows) and forgets every table read so far.
    void WriteTable(const std::string& resourcePath, const std::string& csv)
    {
        std::ofstream(root_ / (resourcePath + ".csv"), std::ios::binary | std::ios::trunc) << csv;
        ForgetTables();
    }
    // Writes any file of the copy (a template, a page) at its resource path
    // with the extension given.
    void WriteAsset(const std::string& relativeFile, const std::string& text)
    {
        fs::create_directories((root_ / relativeFile).parent_path());
        std::ofstream(root_ / relativeFile, std::ios::binary | std::ios::trunc) << text;
    }
    const fs::path& AssetRoot() const { return root_; }

    // Rendered frames of 1/60 s, and seconds of them.
    void Frame(int frames = 1) { Engine::FrameLoop::Step(1.0 / 60.0, frames); }
    void Seconds(double seconds)
    {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        Frame(frames);
    }

    // Hands an answer to the store's handlers as the network pump would: the
    // answer to the oldest unanswered request of command - 1 that waits for
    // one takes that request's waiting overlay off first.
    static void Dispatch(std::uint32_t command, std::shared_ptr<const google::protobuf::Message> response,
                         std::shared_ptr<const google::protobuf::Message> request = nullptr, std::uint16_t result = 0)
    {
        if (current_ != nullptr && current_->TakeWaitingRequest(command))
            Network::NetworkHooks::WaitingRemove();
        Network::DispatchData data;
        data.responseCommand = command;
        data.result = result;
        data.response = result == 0 ? std::move(response) : nullptr;
        data.request = std::move(request);
        Network::NetworkManager::Dispatch(data);
    }

    // Forgets the requests sent so far and lowers the overlay of those left
    // unanswered, and lets a frame pass so that it is gone: a fresh start for
    // the next case of a table.
    void ForgetRequests()
    {
        sent.clear();
        WaitingUI::ForeceRemove();
        WaitingUI::count = 0; // also when a test hid every window, the overlay with them
        Frame();
    }

    // The requests of type T sent so far, in order.
    template <class T>
    std::vector<T> Sent() const
    {
        std::vector<T> found;
        for (const auto& request : sent)
            if (auto* typed = dynamic_cast<const T*>(request.Request.get()))
                found.push_back(*typed);
        return found;
    }
    // The type names of the requests sent so far ("gateproto.CheckRoomReq").
    std::vector<std::string> SentNames() const
    {
        std::vector<std::string> names;
        for (const auto& request : sent)
            names.push_back(request.Request ? request.Request->GetTypeName() : std::string());
        return names;
    }

    static GUI_Manager& Windows() { return *GUI_Manager::Instance(); }
    // The shown window of that name, without making one.
    template <class T = GUI_Window>
    static T* Shown(const std::string& name)
    {
        return Windows().FindWindowWithName<T>(name, false);
    }
    // The names of the shown windows, in the manager's order.
    static std::vector<std::string> ShownNames() { return Windows().DisplayedWindows().GetAllDisplayWindow(); }
    // The text of the shown message box (empty when none is shown).
    static std::string BoxText()
    {
        auto* box = Shown<GUI_MessageBox>("GUI_MessageBox");
        return box != nullptr && box->Message ? box->Message->GetText() : std::string();
    }

    Engine::TestClock clock;
    Engine::GameObject* uiRoot = nullptr;
    std::vector<Network::NetworkReqData> sent;
    std::vector<int> loadedScenes;
    std::vector<std::string> errors;

private:
    // The overlay's count and window are process-wide: every test starts
    // without them.
    static void ForgetWaiting()
    {
        WaitingUI::count = 0;
        WaitingUI::curWaitingUI = nullptr;
    }
    // Marks the oldest unanswered request that waits for the answer command
    // as answered (by its sequence, so that tests may clear `sent`); false
    // when there is none.
    bool TakeWaitingRequest(std::uint32_t command)
    {
        const auto& commands = Network::CommandTable::Instance();
        for (const Network::NetworkReqData& request : sent) {
            if (!request.needResponse || !request.Request || answered_.count(request.sequence) != 0)
                continue;
            if (commands.GetRequestCommand(*request.Request) + 1 != command)
                continue;
            answered_.insert(request.sequence);
            return true;
        }
        return false;
    }

    static inline ScreenFixture* current_ = nullptr;
    std::set<std::uint32_t> answered_; // sequences
    fs::path previousRoot_;
    fs::path root_;
    std::uint64_t sceneToken_ = 0;
    Engine::Debug::Token logToken_ = 0;
};

} // namespace screentest
