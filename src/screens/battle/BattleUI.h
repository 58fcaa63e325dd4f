#pragma once

#include "battle/TeamColor.h"
#include "battle/input/InputType.h"
#include "data/DivisionChangeInfo.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "screens/battle/BroadcastMsgUI.h"
#include "screens/battle/ButtonPos.h"
#include "screens/battle/InputButton.h"
#include "screens/battle/LocationHint.h"
#include "ui/GUI_MultipleStageSlider.h"
#include "ui/GUI_Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class InputHandle;
class Player;

// The battle screen ("BattleUI"), opened by the scene manager over every
// battle map and over the tutorial: the four direction buttons and the keys
// A, D, J and K, the battle clock with its warning, the three-team score
// bar and the quick-chat panel of team rooms, and the menu button that asks
// to leave the room. It hands every button change to the local player's
// input handle while that player lives, shows the quick-chat messages of
// the frames, and opens the result window on the local player's result.
//
// A leave confirmed by the gate server while the revive window is not shown
// (a living player left through the menu) hides this screen and loads the
// lobby; with the revive window shown, that window handles it.
//
// The leaderboard and the off-screen arrows are copies of their own
// templates inside the window's template.
// The tutorial's tips ("GuideTip_Move" ... "GuideTip_Complete") are objects
// of the window, hidden until the tutorial shows them.
class BattleUI : public GUI_Window {
public:
    static constexpr const char* WindowNameOf = "BattleUI";
    static constexpr const char* ResultWindow = "GameResultUI";
    static constexpr const char* ReviveWindow = "ResurrectionUI";
    // The tutorial's tips, objects of the template that the window hands
    // to the window root when it is first shown (the tutorial finds them
    // there by name) and takes away when it goes.
    static constexpr std::array<const char*, 6> GuideTips{"GuideTip_Move",   "GuideTip_Fly",   "GuideTip_Dash",
                                                          "GuideTip_Attack", "GuideTip_Crown", "GuideTip_Complete"};

    // Set on the template.
    ButtonPos LeftHandle;  // used when "OperationHabits" is not 0
    ButtonPos RightHandle; // used when it is 0
    Engine::Ref<InputButton> UpBnt;
    Engine::Ref<InputButton> DownBnt;
    Engine::Ref<InputButton> LeftBnt;
    Engine::Ref<InputButton> RightBnt;
    Engine::Ref<Engine::Button> MenuBnt;
    Engine::Ref<BroadcastMsgUI> broadcast;
    Engine::Ref<LocationHint> locationHint;
    Engine::Ref<Engine::GameObject> TimeBG;
    std::vector<Engine::Ref<Engine::Text>> TipTxt;          // tens of minutes, minutes, tens of seconds, seconds
    std::vector<Engine::Ref<Engine::Animator>> TipAnimator; // the clock's warning, disabled until it starts
    Engine::Ref<GUI_MultipleStageSlider> TeamSlider;
    std::vector<std::shared_ptr<const Engine::Sprite>> TeamSliderTex; // Red, Blue, Yellow

    std::array<std::int32_t, 4> curTip{};
    bool showTimeWarning = false;

    // The open battle screen, or none.
    static BattleUI* Instance() { return _instance.Get(); }
    // The local player's input handle while it lives, else none.
    InputHandle* handler() const;

    // The local player has been reset (spawned, revived, restored) / has died.
    void SetOwnPlayer(Player& player);
    void ClearOwnPlayer(Player& player);
    // A quick-chat code of a frame (201 to 205).
    void HandleMessage(Player& sender, InputType code);

    void InputEvents(InputType type, ButtonState state);
    void BroadcastEvents(InputType code, ButtonState state);
    void MenuEvent();
    void OnRemainTimeChange(float remainingSeconds);
    void OnDivisionChange(const DivisionChangeInfo& info);
    void OnTeamInitFinish();
    void OnTeamScoreChange();
    // The leave answer (result 0) of the gate server.
    void OnLeaveRoom();
    std::shared_ptr<const Engine::Sprite> GetTeamTex(TeamColor color) const;
    void setButtonPos(const ButtonPos& layout);
    void InitInputEvent();

    void PreShowWindow() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    static bool InTeamRoom();
    void SetLocationHint(bool enable);

    static inline Engine::Ref<BattleUI> _instance;
    Engine::Ref<Player> _ownPlayer; // the local player while it lives
    void HandOverGuideTips();

    std::vector<Engine::Ref<Engine::GameObject>> _guideTips;
    bool _awake = false;
    bool _subscribedToRoster = false;
};
