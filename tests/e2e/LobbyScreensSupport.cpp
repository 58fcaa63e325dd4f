/*
 * Plays both ends of a lobby test in turns: the client's windows, driven by taps and keys, and
 * other players who speak only the protocol. LobbyWalk's timed waits go through Await, which
 * services the companions before it tests its condition, so both ends advance together.
 * SecondPlayer sends over the gate connection and mostly judges the outcome by the return code.
 * The free functions search the object tree for what a window shows, and WindowGap checks a
 * template without opening its window. Pointers into the tree are best looked up again once frames
 * have run, since windows and entries come and go.
 */
#include "LobbyScreensSupport.h"

#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../support/UiDriver.h"
#include "app/HeadlessClient.h"
#include "data/config/CSV_c_gui_windows.h"
#include "engine/ClassRegistry.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Presentation.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "screens/lobby/WaitingUI.h"
#include "ui/GUI_ExtendToggleItem.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_MessageBox.h"
#include "ui/GUI_Window.h"

namespace E2e {

namespace {

// Frames a new window gets to run its start and lay itself out.
constexpr int kSettleFrames = 10;

} // namespace

void SecondPlayer::Service()
{
    player_->login.Pump(std::chrono::milliseconds(1));
    player_->gate.Pump(std::chrono::milliseconds(1));
}

// No answer, a refusal and an unreadable body all come out as false, just like a list without the
// role, so false alone does not prove that nothing was applied for.
bool SecondPlayer::HasApplicationFrom(std::uint32_t roleId)
{
    gateproto::FriendApplyListReq request;
    request.set_session_id(player_->session);
    auto answer = player_->gate.Request(gateproto::CMD_FRIEND_APPLY_LIST_REQ, request);
    if (!answer || answer->header.mRetCode != 0)
        return false;
    auto list = answer->As<gateproto::FriendApplyListRsp>();
    if (!list)
        return false;
    for (const gateproto::FriendInfo& applicant : list->apply_list())
        if (applicant.role_id() == roleId)
            return true;
    return false;
}

bool SecondPlayer::Accept(std::uint32_t roleId)
{
    gateproto::AgreeFriendApplyReq agree;
    agree.set_role_id(roleId);
    return Result(*player_, gateproto::CMD_AGREE_FRIEND_APPLY_REQ, agree) == 0;
}

std::optional<gateproto::InviteFriendNotify> SecondPlayer::AwaitInvitation(std::chrono::milliseconds patience)
{
    // A notice answers no request, so there is no sequence number to match and std::nullopt stands
    // in its place. While the client has to keep running, call this with a tiny patience inside
    // LobbyWalk::Await; a long one holds up the client's frames.
    auto notice = player_->gate.WaitFor(gateproto::CMD_INVITE_FRIEND_NTF, std::nullopt, patience);
    if (!notice)
        return std::nullopt;
    return notice->As<gateproto::InviteFriendNotify>();
}

void SecondPlayer::AcceptInvitation(const gateproto::InviteFriendNotify& invitation)
{
    gateproto::InviteFriendReply reply;
    reply.set_session_id(player_->session);
    // The inviter and game type are echoed from the invitation, so the reply names the team it
    // belongs to. The result 1 is what accepts.
    reply.set_inviter_id(invitation.inviter_id());
    reply.set_game_type(invitation.game_type());
    reply.set_result(1);
    player_->gate.Send(gateproto::CMD_INVITE_FRIEND_REPLY, reply);
}

bool SecondPlayer::ApplyFor(std::uint32_t roleId)
{
    gateproto::ApplyAddFriendReq apply;
    apply.set_role_id(roleId);
    return Result(*player_, gateproto::CMD_APPLY_ADD_FRIEND_REQ, apply) == 0;
}

bool SecondPlayer::CreateTeam(std::uint32_t roomId)
{
    gateproto::CreateTeamReq create;
    create.set_game_type(roomId);
    return Result(*player_, gateproto::CMD_CREATE_TEAM_REQ, create) == 0;
}

bool SecondPlayer::Invite(std::uint32_t roleId, std::uint32_t roomId)
{
    gateproto::InviteFriendReq invite;
    invite.set_friend_id(roleId);
    invite.set_game_type(roomId);
    return Result(*player_, gateproto::CMD_INVITE_FRIEND_REQ, invite) == 0;
}

void SecondPlayer::StartMatch(std::uint32_t roomId)
{
    gateproto::PlayerMatchReq match;
    match.set_room_id(roomId);
    match.set_session_id(player_->session);
    match.set_frame_id(0);
    // Waiting here for the answer would hold up the client frames in which the guest follows its
    // leader into the battle.
    player_->gate.Send(gateproto::CMD_MATCH_REQ, match);
}

std::optional<gateproto::NtfGameResult> PlayOneBattle(RawPlayer& player, std::uint32_t roomId)
{
    auto matched = MatchRaw(player, roomId);
    if (!matched || matched->header.mRetCode != 0 || !player.gate.WaitFor(gateproto::NTF_READY_IN))
        return std::nullopt;
    // The server's rooms are shortened: the result goes in once every frame is out.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A report sent too early is refused with a nonzero code and sent again after 100 ms of
        // pumping, which makes about ten seconds of pauses over 100 attempts. If every attempt is
        // refused, the loop just ends and the wait for the result notice decides. A missing
        // answer, unlike a refusal, gives up at once.
        auto answer = player.gate.Request(gateproto::CMD_SEND_GAME_RESULT_REQ,
                                          ResultReport(player.session, player.roleId, 1, 40, 20, 100));
        if (!answer)
            return std::nullopt;
        if (answer->header.mRetCode == 0)
            break;
        player.gate.Pump(std::chrono::milliseconds(100));
    }
    auto notice = player.gate.WaitFor(gateproto::NTF_GAME_RESULT);
    if (!notice)
        return std::nullopt;
    return notice->As<gateproto::NtfGameResult>();
}

// The level is read from each result notice, so at least one battle is played even when the player
// is already there. For level 5, notices saying 3, 4 and 5 end it after the third battle. A failed
// battle, or ten battles that fall short, give false.
bool LevelUp(RawPlayer& player, std::uint32_t level, std::uint32_t roomId)
{
    for (int battle = 0; battle < 10; ++battle) {
        auto result = PlayOneBattle(player, roomId);
        if (!result)
            return false;
        if (result->level() >= level)
            return true;
    }
    return false;
}

void LobbyWalk::ServiceCompanions()
{
    // The pointers are borrowed: a companion must not be null and must outlive the last frame this
    // walk runs.
    for (SecondPlayer* companion : companions_)
        companion->Service();
}

bool LobbyWalk::Await(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    // Servicing sits inside the tested condition so that it happens at every check. The condition
    // itself is called many times, so whatever it does on the side must bear repeating.
    return HeadlessClient::RunUntil(
        [&] {
            ServiceCompanions();
            return condition();
        },
        patience);
}

void LobbyWalk::Idle(std::chrono::milliseconds duration)
{
    // The condition never holds, so the wait lasts its full duration and its false result means
    // nothing.
    Await([] { return false; }, duration);
}

GUI_Window* LobbyWalk::Window(const std::string& name)
{
    GUI_Window* window = nullptr;
    if (GUI_Manager::Instance()->DisplayedWindows().TryGetWindow(name, window))
        return window;
    return nullptr;
}

GUI_Window* LobbyWalk::AwaitWindow(const std::string& name, std::chrono::milliseconds patience)
{
    if (!Await([&] { return Window(name) != nullptr; }, patience)) {
        ADD_FAILURE() << "the window " << name << " did not show";
        return nullptr;
    }
    // The companions are serviced by hand here because these frames do not go through Await.
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        ServiceCompanions();
        Engine::FrameLoop::Frame();
    }
    // Looked up again because the window may have closed during the settling frames, which would
    // leave the earlier pointer stale.
    GUI_Window* window = Window(name);
    if (window == nullptr)
        ADD_FAILURE() << "the window " << name << " closed right after it showed";
    return window;
}

// A window that never opened counts as closed and gives true at once, so see it open before
// relying on this.
bool LobbyWalk::AwaitClosed(const std::string& name, std::chrono::milliseconds patience)
{
    return Await([&] { return Window(name) == nullptr; }, patience);
}

bool LobbyWalk::AwaitAnswers(std::chrono::milliseconds patience)
{
    return Await([] { return !WaitingUI::InWaiting(); }, patience);
}

// True means the tap was made, not that the control reacted; callers await the effect. The control
// is found before the wait for answers runs frames, so it must be one that outlasts them.
bool LobbyWalk::TapControl(const Engine::Component* control, const std::string& what)
{
    EXPECT_TRUE(AwaitAnswers()) << "answers still awaited before tapping " << what;
    // Finders return null when they find nothing, and this check lets callers pass their result
    // straight in and still get a named failure.
    if (control == nullptr) {
        ADD_FAILURE() << "nothing to tap: " << what;
        return false;
    }
    ServiceCompanions();
    uidriver::Tap(control);
    ServiceCompanions();
    // One more frame lets the client act on the tap before the caller looks at the result.
    Engine::FrameLoop::Frame();
    return true;
}

bool LobbyWalk::Tap(const std::string& window, const std::string& method)
{
    GUI_Window* shown = Window(window);
    if (shown == nullptr) {
        ADD_FAILURE() << "the window " << window << " is not shown, so " << method << " cannot be tapped";
        return false;
    }
    return TapControl(uidriver::FindBound(*shown->gameObject(), method), window + " " + method);
}

bool LobbyWalk::TapIn(Engine::GameObject& root, const std::string& method, const std::string& what)
{
    return TapControl(uidriver::FindBound(root, method), what + " " + method);
}

bool LobbyWalk::TapNamed(const std::string& window, const std::string& objectName)
{
    GUI_Window* shown = Window(window);
    if (shown == nullptr) {
        ADD_FAILURE() << "the window " << window << " is not shown, so " << objectName << " cannot be tapped";
        return false;
    }
    Engine::GameObject* object = uidriver::FindNamed(*shown->gameObject(), objectName);
    // The control must sit on the named object itself. A missing object and one without a control
    // both become null and end in the same failure.
    return TapControl(object != nullptr ? object->GetComponent<Engine::Selectable>() : nullptr,
                      window + " " + objectName);
}

bool LobbyWalk::TapTab(const std::string& window, const std::string& method, std::optional<int> index)
{
    GUI_Window* shown = Window(window);
    if (shown == nullptr) {
        ADD_FAILURE() << "the window " << window << " is not shown, so its tab cannot be tapped";
        return false;
    }
    for (GUI_ExtendToggleItem* tab : shown->gameObject()->GetComponentsInChildren<GUI_ExtendToggleItem>()) {
        // Tabs can share one method and differ only in their index, as on a shop's pages. Without
        // an index, the first tab bound to the method is taken.
        if (index && tab->ToggleIndex != *index)
            continue;
        for (const Engine::MethodBinding& binding : tab->OnSelectItem.listeners)
            if (binding.method == method)
                return TapControl(tab->GetComponent<Engine::Toggle>(),
                                  window + " tab " + std::to_string(tab->ToggleIndex));
    }
    // The -1 in this message means that no index was asked for.
    ADD_FAILURE() << window << " has no tab " << index.value_or(-1) << " bound to " << method;
    return false;
}

bool LobbyWalk::Type(const std::string& window, const std::string& text)
{
    EXPECT_TRUE(AwaitAnswers()) << "answers still awaited before typing into " << window;
    GUI_Window* shown = Window(window);
    Engine::InputField* field = shown != nullptr ? FirstInputField(*shown->gameObject()) : nullptr;
    if (field == nullptr) {
        ADD_FAILURE() << "the window " << window << " shows no input field";
        return false;
    }
    ServiceCompanions();
    // The tap gives the field the focus; without it neither Backspace nor the text would reach it.
    if (!uidriver::Tap(field))
        return false;
    // A field holds few characters: more presses than that mean the keys do not reach it.
    for (int press = 0; press < 64 && !field->GetText().empty(); ++press)
        uidriver::PressKey(Engine::KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "") << "Backspace did not empty the field of " << window;
    // The queued text needs a frame to arrive in the field, so Return is pressed only after that
    // step.
    Engine::Input::QueueText(text);
    Engine::FrameLoop::Step(1.0 / 60.0);
    uidriver::PressKey(Engine::KeyCode::Return);
    return true;
}

bool LobbyWalk::ConfirmBox()
{
    if (AwaitWindow("GUI_MessageBox") == nullptr)
        return false;
    return Tap("GUI_MessageBox", "Confirm");
}

// A guide of three pages takes two taps on the next button and one on the end. Ten rounds are the
// limit, after which the final wait reports whether the window closed. The window is looked up
// anew each round, since the end tap removes it.
bool LobbyWalk::BrowseModeGuide(const std::string& pictureName)
{
    if (AwaitWindow("ModeGuideUI") == nullptr)
        return false;
    if (!pictureName.empty())
        Picture(pictureName);
    for (int page = 0; page < 10 && Window("ModeGuideUI") != nullptr; ++page) {
        Engine::GameObject& guide = *Window("ModeGuideUI")->gameObject();
        // Pages beside the current one are in the tree with their own buttons, so a button counts
        // only when it lies on the screen. The end is tried first, so the last page is not asked
        // for a next one.
        if (Engine::Button* end = uidriver::FindBound(guide, "EndBrowse"); end != nullptr && OnScreen(*end)) {
            if (!pictureName.empty())
                Picture(pictureName + "_Last");
            if (!TapControl(end, "the guide's end"))
                return false;
        } else if (!TapControl(OnScreenBound(guide, "OnRightButtonClicked"), "the guide's next page")) {
            return false;
        }
        // The pager glides to the next page.
        Idle(std::chrono::milliseconds(500));
    }
    return AwaitClosed("ModeGuideUI");
}

void LobbyWalk::Picture(const std::string& name)
{
    if (pictures_ == nullptr)
        return;
    // These frames let the latest change be drawn before saving. They also advance the client, so
    // a picture can change what is shown.
    Idle(std::chrono::milliseconds(150));
    EXPECT_TRUE(pictures_->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png")) << name;
}

namespace {

// Gathers each string stored under a "method" key at any depth: {"a": [{"method": "Confirm"}]}
// yields Confirm. The set drops repeats.
void CollectMethods(const nlohmann::json& node, std::set<std::string>& methods)
{
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "method" && value.is_string())
                methods.insert(value.get<std::string>());
            else
                CollectMethods(value, methods);
        }
    } else if (node.is_array()) {
        for (const auto& value : node)
            CollectMethods(value, methods);
    }
}

} // namespace

// Checks go from class to template to parsing to methods, and the first that fails is reported.
// The last names each absent method: with Confirm bound and Confirm and Cancel asked for, the gap
// names Cancel. A bound name may sit anywhere in the template, so an empty result does not promise
// a button that is on show.
std::string WindowGap(const std::string& window, const std::vector<std::string>& methods)
{
    std::string prefab = window;
    if (auto row = CSV_c_gui_windows::FindData(window)) {
        if (Engine::ClassRegistry::Find(row->ClassName) == nullptr)
            return window + ": the class " + row->ClassName + " is not registered";
        prefab = row->PrefabName;
    }
    auto text = Engine::Resources::LoadText(GUI_Manager::FixWindowPath(prefab));
    if (!text)
        return window + ": no template " + prefab;
    std::set<std::string> bound;
    try {
        CollectMethods(nlohmann::json::parse(*text), bound);
    } catch (const nlohmann::json::exception& error) {
        return window + ": the template does not read: " + error.what();
    }
    std::string missing;
    for (const std::string& method : methods)
        if (!bound.contains(method))
            missing += (missing.empty() ? "" : ", ") + method;
    return missing.empty() ? std::string() : window + ": the template binds no " + missing;
}

std::vector<Engine::Component*> ComponentsOfClass(const Engine::GameObject& root, const std::string& className)
{
    std::vector<Engine::Component*> found;
    for (Engine::Component* component : root.GetComponentsInChildren<Engine::Component>())
        if (component->ClassName() == className)
            found.push_back(component);
    return found;
}

// The whole text must match: "200" is not found in "2000" or in "200 coins".
bool ShowsText(const Engine::GameObject& root, const std::string& text)
{
    for (Engine::Text* shown : root.GetComponentsInChildren<Engine::Text>())
        if (shown->GetText() == text)
            return true;
    return false;
}

// When several entries show the text, the first in tree order wins.
Engine::GameObject* EntryShowing(const Engine::GameObject& root, const std::string& className, const std::string& text)
{
    for (Engine::Component* entry : ComponentsOfClass(root, className))
        if (ShowsText(*entry->gameObject(), text))
            return entry->gameObject();
    return nullptr;
}

// Only the centre counts and the edges are included: a centre at x = 1280 is on the screen even
// though half the control is cut off, and one at 1281 is not. Whether something covers the control
// is not looked at.
bool OnScreen(const Engine::Component& control)
{
    const Engine::Vector2 centre = uidriver::CentreOf(control);
    return centre.x >= 0 && centre.x <= 1280 && centre.y >= 0 && centre.y <= 720;
}

Engine::Button* OnScreenBound(const Engine::GameObject& root, const std::string& method)
{
    for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>())
        for (const Engine::MethodBinding& binding : button->Bindings)
            if (binding.method == method && OnScreen(*button))
                return button;
    return nullptr;
}

// The climb starts at the object itself and ends at the root, whose parent is null.
bool WithinClass(const Engine::GameObject& object, const std::string& className)
{
    for (const Engine::Transform* at = object.transform(); at != nullptr; at = at->Parent())
        for (Engine::Component* component : at->gameObject()->GetComponents<Engine::Component>())
            if (component->ClassName() == className)
                return true;
    return false;
}

Engine::InputField* FirstInputField(const Engine::GameObject& root)
{
    auto fields = root.GetComponentsInChildren<Engine::InputField>();
    return fields.empty() ? nullptr : fields.front();
}

std::unique_ptr<Engine::SdlBackend> InstallPictureBackend()
{
    Engine::SdlBackend::Options options;
    options.offscreen = true;
    options.sound = false;
    auto backend = std::make_unique<Engine::SdlBackend>(options);
    EXPECT_TRUE(backend->Ok()) << backend->Error();
    // The presentation gets a plain pointer while the caller owns the backend, so the caller must
    // keep it alive as long as frames are presented. It is returned even after a failed start, so
    // check Ok() before using it.
    Engine::Presentation::SetBackend(backend.get());
    return backend;
}

} // namespace E2e
