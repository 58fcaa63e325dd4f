#pragma once

#include "screens/battle/UITitleAndText.h"
#include "ui/GUI_Window.h"

#include <array>
#include <cstddef>
#include <vector>

class Player;
namespace Engine {
class Text;
}

// The revive window ("ResurrectionUI"), opened when the local player's dead
// character vanishes: how the life ended, its value, bursts and length, and
// the battle clock, with a button to revive (an input every client applies
// in the same frame) and one to leave the room. It hides when the battle
// ends, when the revive is applied, and when the room is left.
class ResurrectionUI : public GUI_Window {
public:
    static constexpr const char* WindowName = "ResurrectionUI";
    // The battle screen, hidden with this window when the room is left.
    static constexpr const char* BattleWindowName = "BattleUI";
    static constexpr std::size_t ClockDigits = 4;

    // Set on the template.
    Engine::Ref<Engine::Text> KillInformation;
    UITitleAndText CurrentScore;
    UITitleAndText CurrentBreak;
    std::vector<Engine::Ref<Engine::Text>> RemainingTime; // the clock's 4 digits
    UITitleAndText AliveTime;
    std::array<int, ClockDigits> curTip{};
    Engine::Ref<Engine::Text> scoreLabel;

    // Fills the window with the life that ended; a killer that is none or
    // the owner itself means a death by the map.
    void SetInfo(Player& owner, Player* killer);

    // The buttons: sends the revive input, or asks to leave the room.
    void Continue();
    void Close();

    // Handlers of the store's and the bus's events.
    void OnBattleEnd();
    void OnRemainTimeChange(float remaining);
    void OnReachPassed();
    void OnLeaveRoom();
    void Leave();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    bool subscribed_ = false;
};
