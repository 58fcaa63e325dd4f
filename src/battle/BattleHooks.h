#pragma once

#include "core/MessageBoxType.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class GameObject;
}
class Player;

// The services of higher layers (windows, message boxes, audio, the battle
// screen) and of the battle's own later parts (the snapshot caretaker) that
// the battle manager calls. Their owners register them; until then each one
// logs what it would have done and reports that nothing was there. Main
// thread only.
struct BattleHooks {
    // Windows by name: whether one is shown (without creating it), show one,
    // hide one.
    static std::function<bool(const std::string& windowName)> FindWindowWithName;
    static std::function<void(const std::string& windowName)> ShowWindowWithName;
    static std::function<void(const std::string& windowName)> HideWindowWithName;

    // A message box with this text and buttons; the callbacks run on its
    // confirm and cancel buttons (either may be empty).
    static std::function<void(const std::string& text, MessageBoxType type, std::function<void()> onConfirm,
                              std::function<void()> onCancel)>
        ShowMessage;

    // Audio: whether the audio manager exists, the battle music, stopping it
    // and the looping sounds.
    static std::function<bool()> AudioExists;
    static std::function<void(const std::string& soundName, float delay)> PlayMusic;
    static std::function<void()> StopMusic;
    static std::function<void()> StopLoopSound;

    // The battle screen: whether it exists, and a quick-chat message of a
    // player (codes 201 to 205).
    static std::function<bool()> BattleUIExists;
    static std::function<void(Player& player, std::uint32_t code)> BattleUIHandleMessage;
    // The battle screen takes the local player as its own (its buttons
    // drive that player's input, its hints and quick chat show) or lets it
    // go; the revive window is filled with its owner and the killer.
    static std::function<void(Player& player)> BattleUISetOwnPlayer;
    static std::function<void(Player& player)> BattleUIClearOwnPlayer;
    static std::function<void(Player& owner, Player* killer)> ResurrectionUISetInfo;

    // Objects of the user interface below the window root, by name: whether
    // one is there, and showing or hiding it (the tutorial's tips). By
    // default every name is there and the change is logged.
    static std::function<bool(const std::string& objectName)> UIObjectExists;
    static std::function<void(const std::string& objectName, bool active)> SetUIObjectActive;

    // The snapshot caretaker: added to the battle manager's object at
    // set-up, then asked to read the ready notice's snapshot (if any). By
    // default the snapshot Caretaker; a restore that fails ends the battle.
    static std::function<void(Engine::GameObject& managerObject)> AddCaretaker;
    static std::function<void()> CaretakerInitialize;
    // The defaults of the two above.
    static void DefaultAddCaretaker(Engine::GameObject& managerObject);
    static void DefaultCaretakerInitialize();

    // Puts the logging defaults back.
    static void ResetToDefaults();
};
