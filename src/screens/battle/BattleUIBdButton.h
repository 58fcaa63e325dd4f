#pragma once

#include "battle/input/InputType.h"
#include "battle/timers/IntervalTimer.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "screens/battle/InputEnt.h"

#include <functional>
#include <memory>

// One quick-chat button of the battle screen: a click sends its code to its
// listeners and starts its own cooldown, shown by the fill of its child
// "CdImage" (full when the cooldown starts, empty when it has run out).
class BattleUIBdButton : public Engine::Behaviour {
public:
    // Set on the template.
    InputType broadcastId = InputType::BD_Guard;

    InputEnt callback;
    Engine::Ref<Engine::Button> m_bnt;
    Engine::Ref<Engine::Image> m_cdImg;
    std::shared_ptr<IntervalTimer> m_timer;
    float m_cd = 1.0f;

    // Interactable exactly when v; the overlay shows (full) exactly when not.
    void Setm_enable(bool v);

    // Adds the listener; a cooldown of 0 keeps the current one.
    void init(std::function<void(InputType, ButtonState)> listener, float cdTime);
    // Sends the code and starts the cooldown.
    void Click();
    // Every 0.1 s of the cooldown: the overlay shows the part still to run.
    void RefrushCd();
    // The cooldown has run out.
    void EndCd();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
