#pragma once

// The main window's group of windows over the screen fixture: a logged-in
// player who has finished the tutorial and whose unfinished-battle check has
// run, answers of the gate server handed to the store, and the window table
// pointed at plain stand-ins for the windows of other groups, so that a test
// sees which of them the main window asks for.

#include "ScreenFixture.h"

#include "data/DataCenter.h"
#include "engine/AudioSource.h"
#include "engine/backends/null/NullBackend.h"
#include "screens/lobby/GUI_MainUI.h"

#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace screentest {

class MainFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        DataCenter::sessionId = "session-main";
        PlayerMetaData& meta = DataCenter::MetaData();
        meta.NikeName = "小蓝";
        meta.HeadIconId = 3;
        meta.SetLevel(6);
        meta.Experience = 900;
        meta.SetGoldCoin(1280);
        DataCenter::StatisticsData().FinishGreenerGuide = true;
        DataCenter::UIBlackBoard().NotFinishChecked = true;
    }
    void TearDown() override
    {
        DataCenter::sessionId.clear();
        ScreenFixture::TearDown();
    }

    // Shows the main window and runs its first frames.
    GUI_MainUI* ShowMain()
    {
        auto* main = Windows().ShowWindowWithName<GUI_MainUI>("MainUI");
        Frame(2);
        return main;
    }

    // The gate server's answer to the unfinished-battle check.
    static void AnswerCheck(std::uint32_t roomId)
    {
        auto answer = std::make_shared<gateproto::CheckRoomRsp>();
        answer->set_room_type(roomId);
        Dispatch(gateproto::CMD_CHECK_ROOM_RSP, answer);
        Engine::FrameLoop::Step(1.0 / 60.0);
    }

    // Points the named windows at a plain window (the developing notice's
    // class and template), as the windows of the other groups are not part
    // of this one.
    void StandInFor(const std::vector<std::string>& windowNames)
    {
        std::ifstream in(AssetRoot() / "Configs/Csv/C_csv/c_gui_windows.csv", std::ios::binary);
        std::string table;
        std::string line;
        while (std::getline(in, line)) {
            const std::string name = line.substr(0, line.find(','));
            if (std::find(windowNames.begin(), windowNames.end(), name) != windowNames.end())
                line = name + ",GUI_DevelopingUI,DevelopingUI";
            table += line + "\n";
        }
        WriteTable("Configs/Csv/C_csv/c_gui_windows", table);
        Engine::Resources::UnloadUnusedAssets();
        Windows().Refresh();
    }

    // How often the name appears among the shown windows.
    static int ShownCount(const std::string& name)
    {
        int count = 0;
        for (const std::string& shown : ShownNames())
            count += shown == name ? 1 : 0;
        return count;
    }

    static std::vector<std::string> Heard(Engine::AudioCall::Kind kind)
    {
        std::vector<std::string> clips;
        for (const auto& call : Engine::Presentation::Null().AudioCalls())
            if (call.kind == kind)
                clips.push_back(call.clip);
        return clips;
    }
};

} // namespace screentest
