#pragma once

#include "battle/ITick.h"
#include "battle/ITraceable.h"
#include "battle/snapshot/IRecordable.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "math/DVector2.h"

class KRBodyComponent;

// A scene part that moves back and forth along a straight line (or once,
// to the far end). Its body must be dynamic: a static body ignores
// velocity.
class ElemLinearMotion : public Engine::Behaviour, public ITick, public ITraceable, public IRecordable {
public:
    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    Engine::Vector2 speed;
    float distance = 0.0f;
    bool isLoop = true;
    Engine::Ref<KRBodyComponent> body;
    DVector2 m_speed;
    DFloat m_distance;
    DVector2 m_startPos;
    // The unit direction of travel.
    DVector2 m_displacement;

    void Tick() override;
    void AddToTrace(StateTrace& trace) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool m_registered = false;
};
