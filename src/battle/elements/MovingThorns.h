#pragma once

#include "battle/ITick.h"
#include "battle/elements/Thorns.h"
#include "battle/snapshot/IRecordable.h"
#include "engine/Vector2.h"

// Thorns that travel back and forth along a straight line (or once, to
// the far end). The body must be dynamic: a static body ignores velocity.
class MovingThorns : public Thorns, public ITick, public IRecordable {
public:
    Engine::Vector2 speed;
    float distance = 0.0f;
    bool isLoop = true;
    DVector2 m_speed;
    DFloat m_distance;
    DVector2 m_startPos;
    DVector2 m_displacement;

    void Tick() override;
    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
    void AddToTrace(StateTrace& trace) const override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
};
