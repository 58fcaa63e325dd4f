#pragma once

#include "battle/input/InputType.h"
#include "battle/timers/Timer.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <functional>
#include <memory>
#include <string>

class Player;

// The quick-chat panel of the battle screen in team rooms: its buttons
// (BattleUIBdButton children) and the bubble that shows one message at a
// time for msgShowTime seconds of rendered time. A message arriving while
// a bubble shows is dropped, not queued; a team message (MsgType 0 of the
// table "c_battle_broadcast") shows only to the sender's team.
class BroadcastMsgUI : public Engine::Behaviour {
public:
    static constexpr const char* IconAtlas = "Atlas_UI_BattleIcon";
    static constexpr float BubbleMargin = 20.0f;

    // Set on the template.
    float bntCdtime = 1.0f;
    float msgShowTime = 0.5f;
    Engine::Ref<Engine::GameObject> msgObj;
    Engine::Ref<Engine::Image> msgIconImg;
    Engine::Ref<Engine::Text> msgTxt;

    bool m_isMsgShowing() const { return _isMsgShowing; }
    // Shows or hides the bubble and stores the flag.
    void Setm_isMsgShowing(bool value);
    bool m_inInited = false;
    std::shared_ptr<Timer> m_timer;

    // The first time only: each active button whose code has a table row
    // shows unless its row hides it from the local player's team colour,
    // and gets the listener and the panel's cooldown.
    void init(std::function<void(InputType, ButtonState)> listener);
    // A quick-chat code of a frame, sent by sender.
    void HandleMessage(Player& sender, InputType code);
    void ShowMessage(const std::string& icon, const std::string& text);
    void HideMessage();

protected:
    void Awake() override;
    void Update() override;

private:
    bool _isMsgShowing = false;
};
