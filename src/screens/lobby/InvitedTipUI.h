#pragma once

#include "data/config/CSV_b_division_temlate.h"
#include "engine/Ref.h"
#include "ui/GUI_Window.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class IntervalTimer;
namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

// The prompt of a friend's invitation into a team ("InvitedTipUI"): the
// inviter's name, head icon and division, the room and a countdown, with
// buttons to accept, refuse or dismiss. Invitations queue up, oldest first;
// the first is shown, and every queued one counts down at once, once a
// second. The window hides when the queue is empty or the player accepts.
class InvitedTipUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "InvitedTipUI";
    static constexpr const char* HeadIconAtlas = "Atlas_UI_Head_Icon";
    static constexpr const char* RankIconAtlas = "Atlas_UI_Rank_Icon";

    // One queued invitation.
    class InviteInfo {
    public:
        InviteInfo(const gateproto::InviteFriendNotify& notify, int time);

        std::string name;
        std::uint32_t gameType = 0; // a room id
        std::uint32_t inviteId = 0;
        std::string iconName; // empty without a head-icon row
        CSV_b_division_temlate::RowPtr dCsv;
        int count = 0; // seconds left
    };

    // Seconds an invitation stays (the template may set another value).
    int InvitedValidTime = 15;
    // Set on the template.
    Engine::Ref<Engine::Image> Headericon;
    Engine::Ref<Engine::Text> ModeTxt;
    Engine::Ref<Engine::Text> NameTxt;
    Engine::Ref<Engine::Text> DivisionTxt;
    Engine::Ref<Engine::Image> DivisionImg;
    Engine::Ref<Engine::Button> AgreeBnt;
    Engine::Ref<Engine::Button> RefuseBnt;
    Engine::Ref<Engine::Button> CloseBnt;
    std::vector<Engine::Ref<Engine::Text>> CountTimeTxt; // tens and units of the seconds left

    std::deque<InviteInfo> m_inviteInfos;
    std::unique_ptr<IntervalTimer> m_timer;

    InvitedTipUI();
    ~InvitedTipUI() override;

    // Queues the invitation of a notice and shows the first one.
    void AddInvition(const gateproto::InviteFriendNotify& notify);
    // Hides the window.
    void CloseUI();

    // The buttons.
    void Agree();
    void Refuse();
    void Close();

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    void Reset();
    void SetTip(const InviteInfo& info);
    void RefrushInviteInfoCount();
    void SendReply(const InviteInfo& info, std::uint32_t result) const;
};
