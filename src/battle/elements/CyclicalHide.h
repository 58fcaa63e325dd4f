#pragma once

#include "battle/ITick.h"
#include "battle/ITraceable.h"
#include "battle/snapshot/IRecordable.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "math/DVector2.h"

#include <vector>

class KRBodyComponent;
namespace Engine {
class SpriteRenderer;
}

// A scene part that, after a start delay, fades out and back in every
// `cycletime` seconds, each change fading over `changeInterval` seconds. It
// is solid only while fully shown: its body leaves the moment it starts to
// fade out and comes back when it has faded fully in.
class CyclicalHide : public Engine::Behaviour, public ITick, public ITraceable, public IRecordable {
public:
    std::unique_ptr<IMemento> Record() override;
    // The phase back, the body and the renderers as it calls for.
    void Restore(const IMemento& memento) override;

    // Where the body of a hidden part waits.
    static constexpr int ParkedAt = 99999;

    float cycletime = 5.0f;
    float changeInterval = 0.0f;
    float delay = 2.0f;
    bool isShowAtBegin = true;
    Engine::Ref<KRBodyComponent> body;
    DFloat m_cycletime;
    DFloat m_changeInterval;
    DFloat m_delay;
    std::vector<Engine::SpriteRenderer*> m_renderers;
    DVector2 m_collisionPos;
    DFloat m_curCycTime;
    DFloat m_curChangeInterval;

    bool isChanging() const { return _isChanging; }
    // True starts a fade (a part turning off loses its body at once); false
    // ends it (a part now on gets its body back).
    void SetIsChanging(bool value);
    bool isEnable() const { return _isEnable; }
    // Stores it and starts the fade towards it.
    void SetIsEnable(bool value);

    void Init(bool isShow);
    // The body at its place, or parked; the rendered object stays (the fade
    // shows the state).
    void SetBodyEnable(bool enable);
    void SetAlpha(float a);
    void Tick() override;
    void UpdateChangeAni();
    // The alpha the renderers were given last.
    float alpha() const { return m_alpha; }

    void AddToTrace(StateTrace& trace) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _isChanging = false;
    bool _isEnable = true;
    bool m_registered = false;
    float m_alpha = 1.0f;
};
