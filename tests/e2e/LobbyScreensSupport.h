#pragma once

// Walking through the lobby windows of the client in this process the way a
// person does (taps on the buttons and tabs their templates bind, text typed
// into their fields), against the real server, with bare protocol players at
// the other end whose connections are serviced while the client runs.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "gateproto/gateproto.pb.h"

namespace Engine {
class Component;
class GameObject;
class Button;
class InputField;
} // namespace Engine
class GUI_Window;

namespace E2e {

// One player at the server through the protocol alone: level it up, make it
// answer friend applications and invitations.
class SecondPlayer {
public:
    explicit SecondPlayer(std::unique_ptr<RawPlayer> player) : player_(std::move(player)) {}

    RawPlayer& Raw() { return *player_; }
    std::uint32_t RoleId() const { return player_->roleId; }
    const std::string& Name() const { return player_->name; }

    // Services both connections for a moment, so that the server never
    // takes the player for gone while the client runs.
    void Service();

    // Whether an application of that role is waiting (asks for the list).
    bool HasApplicationFrom(std::uint32_t roleId);
    // Accepts the application of that role; false when refused.
    bool Accept(std::uint32_t roleId);
    // The next invitation that arrives within the patience.
    std::optional<gateproto::InviteFriendNotify> AwaitInvitation(std::chrono::milliseconds patience = kPatience);
    // Accepts the invitation (the reply expects no answer).
    void AcceptInvitation(const gateproto::InviteFriendNotify& invitation);

    // As a leader: applies to that role for friendship, makes a team for the
    // room, invites a friend into it (each false when refused), and starts
    // the team's match without waiting for its answer.
    bool ApplyFor(std::uint32_t roleId);
    bool CreateTeam(std::uint32_t roomId);
    bool Invite(std::uint32_t roleId, std::uint32_t roomId);
    void StartMatch(std::uint32_t roomId);

private:
    std::unique_ptr<RawPlayer> player_;
};

// Plays one short solo battle to its end over the protocol and reports it
// with the capped counters; the result notice, none when a step fails.
std::optional<gateproto::NtfGameResult> PlayOneBattle(RawPlayer& player, std::uint32_t roomId);
// Plays short battles until the player reaches the level; whether it did.
bool LevelUp(RawPlayer& player, std::uint32_t level, std::uint32_t roomId);

// The lobby of the client in this process, seen and driven through its
// windows. Every wait runs client frames and services the companions.
class LobbyWalk {
public:
    explicit LobbyWalk(Engine::SdlBackend* pictures = nullptr) : pictures_(pictures) {}

    // Players whose connections are serviced on every client frame.
    void Accompany(SecondPlayer* player) { companions_.push_back(player); }

    // Runs client frames until the condition holds; whether it did.
    bool Await(const std::function<bool()>& condition, std::chrono::milliseconds patience = kPatience);
    // Runs client frames for a while.
    void Idle(std::chrono::milliseconds duration);

    // The shown window of that name, none when it is not shown.
    static GUI_Window* Window(const std::string& name);
    // Runs frames until the window is shown and has run its first frames;
    // none (and a failure naming it) when it does not come.
    GUI_Window* AwaitWindow(const std::string& name, std::chrono::milliseconds patience = kPatience);
    // Runs frames until the window is not shown any more.
    bool AwaitClosed(const std::string& name, std::chrono::milliseconds patience = kPatience);
    // Runs frames until no request waits for its answer.
    bool AwaitAnswers(std::chrono::milliseconds patience = kPatience);

    // Taps the button the window's template binds to the method (after
    // every waiting answer came); false, with a failure naming both, when
    // the window or the button is missing.
    bool Tap(const std::string& window, const std::string& method);
    // Taps a button below an object (a list entry), found by the method
    // its template binds to it.
    bool TapIn(Engine::GameObject& root, const std::string& method, const std::string& what);
    // Taps a control itself.
    bool TapControl(const Engine::Component* control, const std::string& what);
    // Taps the control (a button, toggle or field) on the shown object of
    // that name in the window.
    bool TapNamed(const std::string& window, const std::string& objectName);
    // Taps the page tab of the window whose selection the template binds to
    // the method (with this index, when one is given).
    bool TapTab(const std::string& window, const std::string& method, std::optional<int> index = std::nullopt);
    // Puts the text into the window's first input field the way a person
    // does: a tap on the field, Backspace until it is empty, the text typed,
    // Return.
    bool Type(const std::string& window, const std::string& text);
    // Confirms the shown message box.
    bool ConfirmBox();
    // Waits for the mode guide "ModeGuideUI", leafs through it page by page
    // to its end button and taps that; whether the guide came and went.
    // With a picture name, pictures of its first and last page
    // ("<name>.png", "<name>_Last.png").
    bool BrowseModeGuide(const std::string& pictureName = {});

    // Saves the last frame as "<name>.png" in the picture folder after a
    // few frames (nothing without a picture backend).
    void Picture(const std::string& name);

private:
    void ServiceCompanions();

    Engine::SdlBackend* pictures_;
    std::vector<SecondPlayer*> companions_;
};

// An offscreen SDL backend (no sound) installed as the presentation, for
// the walk's pictures; a failure naming the error when it cannot be made.
std::unique_ptr<Engine::SdlBackend> InstallPictureBackend();

// What keeps a walk from a window, empty when nothing: its class is not
// registered, its template is missing, or its template binds none of the
// methods the walk taps there. A name outside the window table names a
// template below "GUI/UIPrefab/" (a list entry).
std::string WindowGap(const std::string& window, const std::vector<std::string>& methods = {});

// The components of a registered class below the object (active ones).
std::vector<Engine::Component*> ComponentsOfClass(const Engine::GameObject& root, const std::string& className);
// The object below root carrying a component of the class whose texts
// (its own or its children's) include the text; none when there is none.
Engine::GameObject* EntryShowing(const Engine::GameObject& root, const std::string& className, const std::string& text);
// Whether a text below the object shows exactly this.
bool ShowsText(const Engine::GameObject& root, const std::string& text);
// Whether the control's centre lies on the 1280 x 720 screen.
bool OnScreen(const Engine::Component& control);
// The first button below root bound to the method whose centre lies on the
// screen.
Engine::Button* OnScreenBound(const Engine::GameObject& root, const std::string& method);
// Whether the object or one of its parents carries a component of the class.
bool WithinClass(const Engine::GameObject& object, const std::string& className);
// The first active input field below the object.
Engine::InputField* FirstInputField(const Engine::GameObject& root);

} // namespace E2e
