#pragma once

// The profile, naming and tutorial-end windows over the screen fixture: a
// logged-in player in the store, the game values restored after each test,
// answers handed over the way the network pump hands them (error tip and
// error event for a refusal, the pump's own overlay raise lowered, then the
// store's handlers), and short ways to reach the windows' parts.

#include "ScreenFixture.h"

#include "screens/lobby/GUI_EditPlayerInfoUI.h"
#include "screens/lobby/GUI_HeadIconItem.h"
#include "screens/lobby/GUI_PlayerInfoUI.h"
#include "screens/lobby/WaitingUI.h"

#include "data/config/CSV_b_player_levels.h"
#include "data/config/CSV_c_random_name.h"
#include "data/config/Constants.h"
#include "math/DFloat.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "ui/GUI_ScrollItem.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace profiletest {

// The game values start-up reads from the defaults file.
struct GameValues {
    int playerMaxHp = Constants::PlayerMaxHp;
    DFloat bornInvincibleTime = Constants::BornInvincibleTime;
    DFloat damageInterval = Constants::DamageInterval;
    int burstBalloonScore = Constants::BurstBalloonScore;
    int killPlayerScore = Constants::KillPlayerScore;
    int killedBySpecialObj = Constants::KilledBySpecialObj;
    int nameMaxNum = Constants::NameMaxNum;
    int crownDrag = Constants::CrownDrag;
    int crownStartSpeedLimit = Constants::CrownStartSpeedLimit;

    void Restore() const
    {
        Constants::PlayerMaxHp = playerMaxHp;
        Constants::BornInvincibleTime = bornInvincibleTime;
        Constants::DamageInterval = damageInterval;
        Constants::BurstBalloonScore = burstBalloonScore;
        Constants::KillPlayerScore = killPlayerScore;
        Constants::KilledBySpecialObj = killedBySpecialObj;
        Constants::NameMaxNum = nameMaxNum;
        Constants::CrownDrag = crownDrag;
        Constants::CrownStartSpeedLimit = crownStartSpeedLimit;
    }
};

// The level look-up is built once per process; a test that rewrites the
// level table builds it again.
inline void ForgetLevelLookUp()
{
    CSV_b_player_levels::LevelFastList.reset();
    CSV_b_player_levels::MaxLevel = 0;
}

inline void ForgetRandomNames()
{
    CSV_c_random_name::ready = false;
    CSV_c_random_name::firstNameList.clear();
    CSV_c_random_name::lastNameList.clear();
}

class ProfileFixture : public screentest::ScreenFixture {
protected:
    static constexpr std::uint32_t kRoleId = 10086;
    static constexpr const char* kSession = "gate-session";

    void SetUp() override
    {
        ScreenFixture::SetUp();
        WaitingUI::ForeceRemove();
        ForgetLevelLookUp();
        ForgetRandomNames();
        DataCenter::sessionId = kSession;
        PlayerMetaData& meta = DataCenter::MetaData();
        meta.RoleId = kRoleId;
        meta.NikeName = "飞翔的小鸟";
        meta.HeadIconId = 3;
        meta.Experience = 700;
        meta.SetLevel(5);
    }
    void TearDown() override
    {
        ScreenFixture::TearDown();
        WaitingUI::ForeceRemove();
        ForgetLevelLookUp();
        ForgetRandomNames();
        DataCenter::sessionId.clear();
        values_.Restore();
    }

    // An answer as the network pump hands it over: a refusal (result not 0)
    // shows the error tip and raises the error event first; the overlay the
    // layer raised for the request is lowered; then the store's handlers.
    static void Answer(std::uint32_t command, std::shared_ptr<const google::protobuf::Message> response,
                       std::shared_ptr<const google::protobuf::Message> request, std::uint16_t result = 0)
    {
        if (result != 0) {
            if (!Network::NetworkManager::SpecialErrorCode(result))
                Network::NetworkHooks::ShowErrorTipCode(result, true);
            Network::NetworkManager::OnProtocolResultError.Invoke(command, result);
        }
        Network::NetworkHooks::WaitingRemove();
        Dispatch(command, std::move(response), std::move(request), result);
    }

    // Requests that timed out, as the network pump reports them: every
    // overlay lowered, the error event, the communication-failure tip.
    static void LoseRequests(const std::vector<std::uint32_t>& commands)
    {
        Network::NetworkHooks::WaitingForceRemove();
        Network::NetworkManager::OnSendProtocolError.Invoke(commands);
        if (Network::NetworkManager::CheckSendFailedTip(commands))
            Network::NetworkHooks::ShowErrorTipText(Network::NetworkHooks::LocalizedText("CommunicationFailure"),
                                                    false);
    }

    // The last request of type T sent, as the network layer keeps it.
    template <class T>
    std::shared_ptr<const google::protobuf::Message> LastSent() const
    {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (dynamic_cast<const T*>(it->Request.get()) != nullptr)
                return it->Request;
        return nullptr;
    }

    // The answers of the name change, the icon change and the end of the
    // tutorial to the last such request (result 0: accepted).
    void AnswerName(std::uint16_t result = 0)
    {
        Answer(gateproto::CMD_CHANGE_GAME_NAME_RSP, std::make_shared<gateproto::ChangeGameNameRsp>(),
               LastSent<gateproto::ChangeGameNameReq>(), result);
    }
    void AnswerIcon(std::uint16_t result = 0)
    {
        Answer(gateproto::CMD_CHANGE_ICON_RSP, std::make_shared<gateproto::ChangeIconRsp>(),
               LastSent<gateproto::ChangeIconReq>(), result);
    }
    void AnswerGuideEnd(std::uint16_t result = 0)
    {
        Answer(gateproto::CMD_NEWER_GUIDE_END_RSP, std::make_shared<gateproto::NewerGuideEndRsp>(),
               LastSent<gateproto::NewerGuideEndReq>(), result);
    }

    // Shows a window by name and runs its first frames (its grid fills at
    // the end of the first).
    template <class T>
    T* Open(const std::string& name)
    {
        auto* window = Windows().ShowWindowWithName<T>(name);
        Frame(2);
        return window;
    }

    // The head icons the naming window's grid shows, in grid order.
    static std::vector<GUI_HeadIconItem*> IconsOf(const GUI_EditPlayerInfoUI& window)
    {
        std::vector<GUI_HeadIconItem*> icons;
        if (GUI_GridLayoutGroupHelper* grid = window.GridLayoutHelper.Get())
            for (GUI_ScrollItem* slot : grid->ScrollItems())
                if (auto* icon = dynamic_cast<GUI_HeadIconItem*>(slot->LogicObject()))
                    icons.push_back(icon);
        return icons;
    }
    static std::vector<int> IconIds(const GUI_EditPlayerInfoUI& window)
    {
        std::vector<int> ids;
        for (GUI_HeadIconItem* icon : IconsOf(window))
            ids.push_back(icon->IconId());
        return ids;
    }
    static GUI_HeadIconItem* IconWithId(const GUI_EditPlayerInfoUI& window, int id)
    {
        for (GUI_HeadIconItem* icon : IconsOf(window))
            if (icon->IconId() == id)
                return icon;
        return nullptr;
    }

    static std::string NameField(const GUI_EditPlayerInfoUI& window)
    {
        return window.NikeName ? window.NikeName->GetText() : std::string();
    }

private:
    GameValues values_;
};

} // namespace profiletest
