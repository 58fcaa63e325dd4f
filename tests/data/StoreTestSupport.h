#pragma once

// Test support of the data store and the battle: a small resource tree of
// its own, a preference store in a temporary folder, the store's handlers
// registered once, and a recording stand-in for the battle's hand-over.

#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "data/IBattleHandOver.h"
#include "data/config/DefaultConfig.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace storetest {

// The tables every test of the store reads; the defaults file is written per
// fixture so that a test can choose "FramesNum" and "FramesInterval".
inline const std::map<std::string, std::string>& Tables()
{
    static const std::map<std::string, std::string> tables = {
        {"Configs/Csv/B_csv/b_map_template", "Id,MapName\nid,scene\n1,Map_Grassland\n2,Map_CandyTown\n"},
        {"Configs/Csv/B_csv/b_room_template", "RoomID,RoomType,RoomTask,RoomTime\nid,type,task,seconds\n"
                                              "1001,1,1,180\n1002,1,2,180\n2001,2,1,180\n3001,3,1,60\n"},
        {"Configs/Csv/B_csv/b_division_temlate",
         "ID,Division,Grade,NeedStar\nid,division,grade,stars\n1,1,1,3\n2,1,2,6\n3,1,3,9\n4,2,1,13\n5,2,2,17\n"},
        {"Configs/Csv/B_csv/b_skin_template",
         "Id,Type,Cost,UnlockType,UnlockValue\nid,type,cost,unlock,value\n"
         "1001,1,0,0,0\n1002,1,300,2,10\n1003,2,0,1,4\n1004,1,500,7,0\n2001,2,0,0,0\n3001,3,0,0,0\n4001,4,0,0,0\n"},
        {"Configs/Csv/B_csv/b_season_template", "ID,DivisionID\nid,division\n4,3\n5,3\n7,3\n"},
    };
    return tables;
}

inline std::filesystem::path Root()
{
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quorvel_store_" + std::to_string(::getpid()));
    return root;
}

inline void WriteFile(const std::string& resourcePath, const std::string& text)
{
    std::filesystem::path file = Root() / (resourcePath + ".csv");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Points the engine at the tree and writes the defaults file.
inline void UseAssets(int framesNum = 5, int framesInterval = 50)
{
    for (const auto& [path, text] : Tables())
        WriteFile(path, text);
    WriteFile("Configs/Csv/b_csv/b_default_config", "Name,Value\nname,value\nFramesInterval," +
                                                        std::to_string(framesInterval) + "\nFramesNum," +
                                                        std::to_string(framesNum) + "\nFriendMaxNum,30\n");
    Engine::Resources::SetRoot(Root());
    DefaultConfig::Unload();
}

// The messages logged while it lives.
class LogCapture {
public:
    LogCapture()
    {
        token_ =
            Engine::Debug::AddLogHandler([this](const std::string& message, const std::string&, Engine::LogType type) {
                lines.push_back({type, message});
            });
    }
    ~LogCapture() { Engine::Debug::RemoveLogHandler(token_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines of this type that contain part.
    std::size_t Count(Engine::LogType type, const std::string& part) const
    {
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.first == type && line.second.find(part) != std::string::npos;
        }));
    }

    std::vector<std::pair<Engine::LogType, std::string>> lines;

private:
    Engine::Debug::Token token_ = 0;
};

// A hand-over that records what the store asked of the battle.
class RecordingHandOver : public IBattleHandOver {
public:
    std::vector<std::shared_ptr<IDriver>> drivers;
    int judges = 0;
    std::vector<bool> restoreStates;
    std::vector<std::uint32_t> practiceSeeds;
    std::optional<LocalPlayerResult> localResult;
    std::vector<std::uint64_t> roster;
    // Makes the drivers; none: the store gets no driver.
    std::function<std::shared_ptr<IDriver>()> makeDriver;

    std::shared_ptr<IDriver> CreateNormalDriver() override
    {
        auto driver = makeDriver ? makeDriver() : nullptr;
        drivers.push_back(driver);
        return driver;
    }
    std::shared_ptr<IJudge> CreateTimeJudge() override
    {
        ++judges;
        return nullptr;
    }
    void SetRestoreWorldState(bool state) override { restoreStates.push_back(state); }
    void SetupPracticeRoom(std::uint32_t seed) override { practiceSeeds.push_back(seed); }
    std::optional<LocalPlayerResult> GetLocalPlayerResult() override { return localResult; }
    bool IsInRoster(std::uint64_t id) override { return std::find(roster.begin(), roster.end(), id) != roster.end(); }
};

// A fresh store with its handlers registered, the test's resources and
// preferences, the shell and overlay services counted instead of logged.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        UseAssets(FramesNum(), FramesInterval());
        Engine::PlayerPrefs::SetStorePath(Root() / "prefs.json");
        Engine::PlayerPrefs::DeleteAll();
        DataCenter::ClearStore();
        DataCenter::RegisterHandler();
        handOver = std::make_shared<RecordingHandOver>();
        IBattleHandOver::Register(handOver);
        DataCenterHooks::HideWindowWithName = [this](const std::string& name) { hiddenWindows.push_back(name); };
        DataCenterHooks::LoadScene = [this](int scene) { loadedScenes.push_back(scene); };
        Network::NetworkHooks::WaitingRemove = [this] { ++waitingRemoved; };
    }

    void TearDown() override
    {
        for (auto& forget : forgets)
            forget();
        DataCenter::ClearStore();
        IBattleHandOver::Register(nullptr);
        DataCenterHooks::ResetToDefaults();
        Network::NetworkHooks::ResetToDefaults();
        Network::NetworkManager::sendProtocol.reset();
        Engine::Debug::SetEchoToStderr(true);
        // The next test writes the tree anew.
        std::error_code ignored;
        std::filesystem::remove_all(Root(), ignored);
    }

    virtual int FramesNum() const { return 5; }
    virtual int FramesInterval() const { return 50; }

    // Hands an answer to the store's handlers as the network pump would.
    static void Dispatch(std::uint32_t command, std::shared_ptr<const google::protobuf::Message> response,
                         std::shared_ptr<const google::protobuf::Message> request = nullptr, std::uint16_t result = 0)
    {
        Network::DispatchData data;
        data.responseCommand = command;
        data.result = result;
        data.response = result == 0 ? std::move(response) : nullptr;
        data.request = std::move(request);
        Network::NetworkManager::Dispatch(data);
    }

    // Subscribes to one of the store's own events until the test ends (the
    // data blocks' events go with the blocks).
    template <typename... Args, typename F>
    void Listen(Event<Args...>& event, F handler)
    {
        event.Add(std::move(handler), this);
        forgets.push_back([&event, this] { event.RemoveOwner(this); });
    }

    template <typename T>
    static std::shared_ptr<T> Make()
    {
        return std::make_shared<T>();
    }

    std::shared_ptr<RecordingHandOver> handOver;
    std::vector<std::string> hiddenWindows;
    std::vector<int> loadedScenes;
    int waitingRemoved = 0;
    std::vector<std::function<void()>> forgets;
};

} // namespace storetest
