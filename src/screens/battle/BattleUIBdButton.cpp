/*
 * Runs a quick-chat button and its cooldown. Click locks the button, restarts the timer and then
 * tells the listeners; Update feeds the timer with frame time, and the timer calls RefrushCd to
 * shrink the overlay and EndCd to unlock the button. Awake must have run first, since it finds the
 * button and the overlay and builds the timer.
 */
#include "screens/battle/BattleUIBdButton.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <utility>

void BattleUIBdButton::Awake()
{
    m_bnt = gameObject()->GetComponent<Engine::Button>();
    if (Engine::Button* button = m_bnt.Get()) {
        button->OnClick().Add([self = Engine::Ref<BattleUIBdButton>(this)] {
            if (BattleUIBdButton* bd = self.Get())
                bd->Click();
        });
    } else {
        Engine::Debug::LogError("BattleUIBdButton on \"" + gameObject()->Name() + "\": no Button on the object");
    }
    if (Engine::Transform* child = transform()->Find("CdImage"))
        m_cdImg = child->gameObject()->GetComponent<Engine::Image>();
    else
        Engine::Debug::LogError("BattleUIBdButton on \"" + gameObject()->Name() + "\": no child \"CdImage\"");

    const Engine::Ref<BattleUIBdButton> self(this);
    // Built with a length of 0 and stopped below, so the cooldown waits for Click to reset it with
    // the real length.
    m_timer = std::make_shared<IntervalTimer>(
        DFloat(0), DFloat(0.1f),
        [self] {
            if (BattleUIBdButton* bd = self.Get())
                bd->RefrushCd();
        },
        [self] {
            if (BattleUIBdButton* bd = self.Get())
                bd->EndCd();
        });
    m_timer->Stop();
}

void BattleUIBdButton::Update()
{
    if (m_timer)
        m_timer->Tick(DFloat(Engine::Time::DeltaTime()));
}

void BattleUIBdButton::OnDestroy() { m_timer.reset(); }

void BattleUIBdButton::Setm_enable(bool v)
{
    if (Engine::Button* button = m_bnt.Get())
        button->SetInteractable(v);
    if (Engine::Image* overlay = m_cdImg.Get()) {
        // Locking leaves the overlay full; RefrushCd then lowers the fill as time runs.
        overlay->gameObject()->SetActive(!v);
        overlay->SetFillAmount(v ? 0.0f : 1.0f);
    }
}

void BattleUIBdButton::init(std::function<void(InputType, ButtonState)> listener, float cdTime)
{
    if (listener)
        callback.Add(std::move(listener));
    if (cdTime != 0.0f)
        m_cd = cdTime;
}

void BattleUIBdButton::Click()
{
    // The button is locked and the timer restarted before the listeners are called, so the
    // cooldown already runs when they act.
    Setm_enable(false);
    if (m_timer)
        m_timer->Reset(DFloat(m_cd));
    callback.Invoke(broadcastId, ButtonState::Down);
}

void BattleUIBdButton::RefrushCd()
{
    Engine::Image* overlay = m_cdImg.Get();
    // A cooldown of 0 is left out because it is the divisor below.
    if (overlay == nullptr || !m_timer || m_cd == 0.0f)
        return;
    // With a cooldown of 2 and 0.5 still to run, the fill is 0.25.
    overlay->SetFillAmount(static_cast<float>(m_timer->remainingTime) / m_cd);
}

void BattleUIBdButton::EndCd() { Setm_enable(true); }
